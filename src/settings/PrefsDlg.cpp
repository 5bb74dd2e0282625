#include "settings/PrefsDlg.h"

#include "settings/PrefsWindow.h"

std::function<void(PrefsDlg&)> PrefsDlg::ShowModalHook;

PrefsDlg& PrefsDlg::instance()
{
    static PrefsDlg shared;
    return shared;
}

PrefsWindow& PrefsDlg::Window()
{
    // Never destroyed: a widget must not outlive the application object at
    // exit, and the dialog keeps its state until then.
    if (!m_window)
        m_window = new PrefsWindow(*this);
    return *m_window;
}

void PrefsDlg::ShowModal()
{
    if (ShowModalHook) {
        ShowModalHook(*this);
        return;
    }
    Window().ShowModal();
}
