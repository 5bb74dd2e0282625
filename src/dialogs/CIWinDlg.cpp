/*
 * Holds the shared body-editor properties, converts them to and from the MomentumEdit bundle the
 * momentum code works on, and runs the one editor window modally while it is bound to the caller's
 * object.
 */
#include "dialogs/CIWinDlg.h"

#include "dialogs/CIWinDlgWindow.h"
#include "dialogs/SharedDialogWindow.h"
#include "display/DialogParent.h"

std::function<void(CIWinDlg&)> CIWinDlg::ShowModalHook;

CIWinDlg& CIWinDlg::instance()
{
    static CIWinDlg shared;
    return shared;
}

MomentumEdit CIWinDlg::Momentum() const
{
    MomentumEdit edit;
    edit.XVVit = XVVit;
    edit.XVVit0 = XVVit0;
    edit.DV = DV;
    edit.XMass = XMass;
    edit.XMass0 = XMass0;
    edit.Mass = Mass;
    edit.VVit = VVit;
    edit.QMV = QMV;
    return edit;
}

void CIWinDlg::SetMomentum(const MomentumEdit& edit)
{
    XVVit = edit.XVVit;
    XVVit0 = edit.XVVit0;
    DV = edit.DV;
    XMass = edit.XMass;
    XMass0 = edit.XMass0;
    Mass = edit.Mass;
    VVit = edit.VVit;
    QMV = edit.QMV;
}

void CIWinDlg::ShowModal()
{
    // Cleared before the hook, so a hook that never sets it reads as Cancel.
    IsOk = false;
    if (ShowModalHook) {
        ShowModalHook(*this);
        return;
    }
    CIWinDlgWindow& window = CIWinDlgWindow::shared();
    // Bound only for this showing; once unbound, the window's handlers find no properties and
    // return early.
    window.Bind(this);
    window.Event_Activate();
    const OpenOverDialogParent over(window);
    CentreOverActiveWindow(window);
    window.exec();
    window.Bind(nullptr);
}
