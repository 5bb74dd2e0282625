#pragma once

#include <Qt>

class QSize;
class QWindow;

// Requests the program makes of a Wayland compositor itself, where Qt 6.4
// makes none or not the one needed. Elsewhere they do nothing: the window
// system's window says the same by itself there.

// Whether the program runs under a Wayland compositor.
bool OnWayland();

// Tells the compositor that `window` takes one size only, `size` (its window
// system's window is left unbound there, so that a screen-filling state is
// obeyed: see KeptWindowSize), and applies that at once. Tiling, resize modes
// and edge drags then leave the window at its size wherever the compositor
// honours what a window asks. Qt sends the window's own bounds again
// whenever they change, so this is said again after each change.
void TellCompositorItsOneSize(QWindow& window, const QSize& size);

// Asks the compositor for `state` (maximised or full screen) for `window`
// again, though the window is already in it: Qt asks only for a change.
void AskCompositorAgainFor(QWindow& window, Qt::WindowState state);
