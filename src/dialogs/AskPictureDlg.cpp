#include "dialogs/AskPictureDlg.h"

#include "dialogs/AskPictureDlgWindow.h"
#include "dialogs/SharedDialogWindow.h"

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
    CentreOverActiveWindow(window);
    window.exec();
    window.Bind(nullptr);
}
