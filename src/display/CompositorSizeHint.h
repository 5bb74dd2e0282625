#pragma once

class QSize;
class QWindow;

// Tells a Wayland compositor that `window` takes one size only, `size` (its
// window system's window is left unbound there, so that a screen-filling
// state is obeyed: see KeptWindowSize), and applies that at once. Tiling,
// resize modes and edge drags then leave the window at its size wherever the
// compositor honours what a window asks. Qt sends the window's own bounds
// again whenever they change, so this is said again after each change.
// Elsewhere the window system's window carries its bounds itself, and this
// does nothing.
void TellCompositorItsOneSize(QWindow& window, const QSize& size);
