#pragma once

#include "geometry/TPtDbl.h"

class TRect;

// A rectangle in world units (y upwards) given by its four edges. U and V
// hold the lower-left and upper-right corners as they were at the last Set;
// Shift and direct edge changes leave them behind until the next Set.
class TRectDbl {
public:
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    TPtDbl U;
    TPtDbl V;

    double Width() const;
    double Height() const;
    // Both x edges first, then both y edges.
    void Set(double xMinimum, double xMaximum, double yMinimum, double yMaximum);
    void Set(const TPtDbl& p, const TPtDbl& q);
    void Set(const TRectDbl& r);
    TRectDbl InterRect(const TRectDbl& r) const;
    TRectDbl UnionRect(const TRectDbl& r) const;
    void Shift(const TPtDbl& d);
    // This rectangle lies within r, edges included.
    bool InsideRect(const TRectDbl& r) const;
    // Always the rectangle (0, 0)-(0, 0): world rectangles are converted to
    // pixels point by point through a scale instead.
    TRect GetPixelRect() const;
    // Kept for symmetry with TRect; the corners already exist as values, so
    // there is nothing to create and nothing is reset.
    void Create() {}

private:
    void RefreshCorners();
};
