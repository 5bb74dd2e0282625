#pragma once

#include <QPointer>
#include <QWidget>

// The window a message box or a standard dialog opens over: the program's
// active window, or else the main window. A box without a parent may open
// behind the full-screen main window, where the run waits on a question
// nobody sees. The time window is never the one: a box over that small tool
// window would go below the main window as soon as the time window is
// clicked. nullptr only before the main window exists.
QWidget* DialogParent();

// While it lives, makes a window that is made once and shown many times (a
// dialog of the program) a transient of the window it opens over, so every
// compositor keeps it above that window; afterwards the window is on its own
// again, so it never goes with a window it once opened over.
class OpenOverDialogParent {
public:
    explicit OpenOverDialogParent(QWidget& window);
    ~OpenOverDialogParent();
    OpenOverDialogParent(const OpenOverDialogParent&) = delete;
    OpenOverDialogParent& operator=(const OpenOverDialogParent&) = delete;

private:
    // Either may go while the window is open (with the window it opened over).
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_before;
};
