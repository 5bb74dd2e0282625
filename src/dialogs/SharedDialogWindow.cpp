/*
 * Centres a dialog on the program's active window or, failing that, on the primary screen's free
 * area.
 */
#include "dialogs/SharedDialogWindow.h"

#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

void CentreOverActiveWindow(QWidget& dialog)
{
    QRect area;
    const QWidget* active = QApplication::activeWindow();
    // The dialog itself cannot be the reference, or it would stay where it is.
    if (active && active != &dialog)
        area = active->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // With no active window and no screen the dialog is not moved.
    if (area.isEmpty())
        return;
    QRect frame(QPoint(0, 0), dialog.size());
    frame.moveCenter(area.center());
    dialog.move(frame.topLeft());
}
