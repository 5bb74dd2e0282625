#include "settings/PrefsDlg.h"

std::function<void(PrefsDlg&)> PrefsDlg::ShowModalHook;

PrefsDlg& PrefsDlg::instance()
{
    static PrefsDlg shared;
    return shared;
}

void PrefsDlg::ShowModal()
{
    if (ShowModalHook)
        ShowModalHook(*this);
}
