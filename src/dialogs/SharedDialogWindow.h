#pragma once

#include <QCoreApplication>
#include <QPointer>

class QWidget;

// The one window of a dialog class: made on first use, once the application
// object exists, hidden (never closed) between showings, and deleted when the
// application quits, before the application object goes.
template <class Window>
Window& SharedDialogWindow()
{
    static QPointer<Window> window;
    if (!window) {
        window = new Window;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp,
                         [] { delete window.data(); });
    }
    return *window;
}

// Puts the dialog in the middle of the program's active window, or of the
// screen when no window of the program is active.
void CentreOverActiveWindow(QWidget& dialog);
