#pragma once

#include "geometry/TPtDbl.h"
#include "geometry/TRect.h"
#include "geometry/TRectDbl.h"

// The affine map between a world rectangle (y upwards) and a pixel rectangle
// (y downwards): on each axis pixel = alpha * world + beta. With SameScaleXY
// one factor serves both axes and the world rectangle is widened about the
// world origin to the pixel rectangle's proportions.
class TEchelle {
public:
    TRect iRect;
    TRectDbl xRect;
    TPtDbl alpha;
    TPtDbl beta;
    bool SameScaleXY = false;

    void Set(const TRect& r, const TRectDbl& w, bool same);
    void AssignTo(const TEchelle& e);
    // Resets both rectangles; alpha, beta and the flag keep their values.
    void Create();
};
