#include "settings/AboutDlg.h"

std::function<void(AboutDlg&)> AboutDlg::ShowModalHook;

AboutDlg& AboutDlg::instance()
{
    static AboutDlg shared;
    return shared;
}

void AboutDlg::ShowModal()
{
    if (ShowModalHook)
        ShowModalHook(*this);
}
