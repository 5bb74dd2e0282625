#include "dialogs/AskPictureDlg.h"

std::function<void(AskPictureDlg&)> AskPictureDlg::ShowModalHook;

AskPictureDlg& AskPictureDlg::instance()
{
    static AskPictureDlg shared;
    return shared;
}

void AskPictureDlg::ShowModal()
{
    IsOk = false;
    if (ShowModalHook)
        ShowModalHook(*this);
}
