#include "dialogs/CIModifDlg.h"

std::function<void(CIModifDlg&)> CIModifDlg::ShowModalHook;

CIModifDlg& CIModifDlg::instance()
{
    static CIModifDlg shared;
    return shared;
}

void CIModifDlg::ShowModal()
{
    if (ShowModalHook) {
        ShowModalHook(*this);
        return;
    }
    IsOk = true;
}
