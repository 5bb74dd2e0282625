#pragma once

#include <functional>

// Asks whether the exported picture shows the bodies.
class AskPictureDlg {
public:
    static AskPictureDlg& instance();

    bool WithPicture = false;
    bool IsOk = false;

    // Default until the dialog's window exists: Cancel.
    void ShowModal();
    static std::function<void(AskPictureDlg&)> ShowModalHook;
};
