#pragma once

#include "files/PictureExport.h"

#include <functional>

// Asks whether the exported picture shows the bodies, over a preview of the
// picture. The caller sets Scene (where the preview comes from) and
// WithPicture, calls ShowModal, and reads IsOk and WithPicture back. The
// window itself (AskPictureDlgWindow) is made on first showing and kept, so
// its box keeps the user's last choice.
class AskPictureDlg {
public:
    static AskPictureDlg& instance();

    bool WithPicture = false;   // set on OK from the box; never read
    bool IsOk = false;
    // The canvas to preview, asked once each time the dialog is laid out.
    // Empty: a black preview.
    std::function<ExportScene()> Scene;

    // Returns once the user has answered. Tests put their own answer here
    // instead: called with the dialog, it sets IsOk and may set WithPicture.
    void ShowModal();
    static std::function<void(AskPictureDlg&)> ShowModalHook;
};
