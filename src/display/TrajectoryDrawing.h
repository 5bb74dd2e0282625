#pragma once

#include "display/TPlanet.h"

#include <QImage>
#include <QRegion>

#include <vector>

// Adds to the backdrop, for every body whose trajectory is visible, the
// segment from its previous to its present pixel position in its colour and
// pen width, centred on the positions with round ends (a segment whose ends
// coincide is a dot). Returns the backdrop pixels that changed: one small
// rectangle per segment, never their bounding rectangle, since three short
// segments far apart would otherwise repaint most of the surface.
QRegion DrawTrajectories(QImage& backdrop, const std::vector<TPlanet>& bodies);
// The same drawing, appending the changed rectangles to changed instead: a
// run draws every millisecond and gathers them until the screen's next frame
// without building a region each time.
void DrawTrajectories(QImage& backdrop, const std::vector<TPlanet>& bodies, std::vector<QRect>& changed);

// The pen width actually used for a style's width: widths below 1 (for
// instance from a damaged file) draw as 1, and absurd ones are capped.
int UsablePenWidth(int penSize);
