#include "settings/AboutDlg.h"

#include "display/DialogParent.h"
#include "settings/AboutWindow.h"

std::function<void(AboutDlg&)> AboutDlg::ShowModalHook;

AboutDlg& AboutDlg::instance()
{
    static AboutDlg shared;
    return shared;
}

AboutWindow& AboutDlg::Window()
{
    // Never destroyed: a widget must not outlive the application object at
    // exit, and the box is needed until then.
    if (!m_window)
        m_window = new AboutWindow;
    return *m_window;
}

void AboutDlg::ShowModal()
{
    if (ShowModalHook) {
        ShowModalHook(*this);
        return;
    }
    AboutWindow& window = Window();
    window.Init();
    const OpenOverDialogParent over(window);
    window.exec();
}

void AboutDlg::Hide()
{
    if (m_window)
        m_window->hide();
}
