#include "dialogs/CIWinDlg.h"

std::function<void(CIWinDlg&)> CIWinDlg::ShowModalHook;

CIWinDlg& CIWinDlg::instance()
{
    static CIWinDlg shared;
    return shared;
}

void CIWinDlg::ShowModal()
{
    IsOk = false;
    if (ShowModalHook)
        ShowModalHook(*this);
}
