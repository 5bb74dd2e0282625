/*
 * Shows the single dialog state object. ShowModal clears IsOk, then either hands the dialog to a
 * test hook or binds the shared window, lays it out, opens it over the dialog parent centred on
 * the active window, and unbinds it once exec returns.
 */
#include "dialogs/AskPictureDlg.h"

#include "dialogs/AskPictureDlgWindow.h"
#include "dialogs/SharedDialogWindow.h"
#include "display/DialogParent.h"

std::function<void(AskPictureDlg&)> AskPictureDlg::ShowModalHook;

AskPictureDlg& AskPictureDlg::instance()
{
    static AskPictureDlg shared;
    return shared;
}

void AskPictureDlg::ShowModal()
{
    IsOk = false;
    if (ShowModalHook) {
        ShowModalHook(*this);
        return;
    }
    AskPictureDlgWindow& window = AskPictureDlgWindow::shared();
    window.Bind(this);
    window.Event_Activate();
    const OpenOverDialogParent over(window);
    CentreOverActiveWindow(window);
    window.exec();
    // Unbinding after exec means the window's later actions write to no dialog.
    window.Bind(nullptr);
}
