#pragma once

#include "display/TColor.h"
#include "display/TSprite.h"
#include "geometry/TPt.h"
#include "geometry/TPtDbl.h"

#include <QImage>

#include <cstdint>

// One displayed body: its square picture (alpha is the mask), its own
// trajectory style, its pixel positions on the drawing surface (now, at the
// previous step, and kept while stopped), its sprite, and its world position
// and velocity. The body's index is held by its sprite.
struct TPlanet {
    std::int32_t Size = 0;
    QImage Pict;
    TColor Traj;
    TPt Pos;
    TPt LastPos;
    OwnedSprite PixShape;
    TPt SavePos;
    TPtDbl VVit;
    TPtDbl PPos;
};
