/*
 * Runs the conditions dialog for any CIModifDlg by copying it into the shared instance that the
 * one window edits, then copying the answer back; a set hook answers instead.
 */
#include "dialogs/CIModifDlg.h"

#include "dialogs/CIModifWindow.h"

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
    // The window works on the shared dialog's properties.
    CIModifDlg& shared = instance();
    if (this != &shared)
        shared = *this;
    CIModifWindow& window = CIModifWindow::shared();
    window.Event_Activate();
    window.RunModal();
    // Copied back after Cancel too, so the caller always reads the window's IsOk.
    if (this != &shared)
        *this = shared;
}
