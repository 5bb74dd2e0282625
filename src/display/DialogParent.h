#pragma once

class QWidget;

// The window a message box or a standard dialog opens over: the program's
// active window, or else the main window. A box without a parent may open
// behind the full-screen main window, where the run waits on a question
// nobody sees. nullptr only before the main window exists.
QWidget* DialogParent();
