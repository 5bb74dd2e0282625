#pragma once

#include <QObject>

class QWidget;

// Keeps every window of the program that offers no maximise button (the
// dialogs, the message boxes, the time window) at the size it is laid out at.
// Title bars that the toolkit draws itself (Wayland without server-side
// decorations) offer maximise whatever the window asks for, and the
// compositor then insists that the window fill the screen: a window bound to
// a fixed size that keeps it is a protocol error, which ends the program. So
// the fixed bounds are let go the moment such a request leaves, the
// compositor's maximised state is obeyed for the instant it takes to hand it
// back, and the bounds come back once the window is in its normal state (or
// when it is hidden).
// Installed once on the application, so windows made by Qt's static helpers
// are covered too.
class KeptWindowSize final : public QObject {
public:
    explicit KeptWindowSize(QObject* parent = nullptr);

    // Whether `widget` is a window laid out at one size, which maximise and
    // full screen never change.
    static bool KeepsItsSize(const QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QWidget& widget);
};
