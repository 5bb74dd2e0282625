#pragma once

#include <QObject>

class QWindow;

// Gives the keyboard to every dialog and message box of the program when it
// is shown, and keeps it on the topmost modal one. Some compositors (sway)
// never focus a window that opens while another window of the workspace is
// full screen, even a transient of it: the modal dialog would show above the
// sky yet every key would still go to the main window, which refuses it. An
// explicit activation request once the dialog is on screen is what such a
// compositor honours. Installed once on the application, so dialogs made by
// Qt's static helpers are covered too.
class DialogFocus final : public QObject {
public:
    explicit DialogFocus(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The keyboard went to `focus`. If a modal window shown over it blocks
    // it, that window asks for the keyboard again.
    static void KeepKeyboardOnModal(QWindow* focus);
};
