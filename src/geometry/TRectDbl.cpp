/*
 * World rectangles kept as four edges. Every Set goes through the four-edge form, which refreshes
 * the U and V corners, while Shift moves only the edges.
 */
#include "geometry/TRectDbl.h"

#include "geometry/TRect.h"

#include <algorithm>

double TRectDbl::Width() const
{
    return xMax - xMin;
}

double TRectDbl::Height() const
{
    return yMax - yMin;
}

void TRectDbl::Set(double xMinimum, double xMaximum, double yMinimum, double yMaximum)
{
    xMin = xMinimum;
    xMax = xMaximum;
    yMin = yMinimum;
    yMax = yMaximum;
    RefreshCorners();
}

void TRectDbl::Set(const TPtDbl& p, const TPtDbl& q)
{
    Set(p.xx, q.xx, p.yy, q.yy);
}

void TRectDbl::Set(const TRectDbl& r)
{
    Set(r.xMin, r.xMax, r.yMin, r.yMax);
}

TRectDbl TRectDbl::InterRect(const TRectDbl& r) const
{
    TRectDbl result;
    // For disjoint rectangles the result has xMax below xMin or yMax below yMin, so a negative
    // Width or Height marks it as empty.
    result.Set(std::max(xMin, r.xMin), std::min(xMax, r.xMax),
               std::max(yMin, r.yMin), std::min(yMax, r.yMax));
    return result;
}

TRectDbl TRectDbl::UnionRect(const TRectDbl& r) const
{
    TRectDbl result;
    result.Set(std::min(xMin, r.xMin), std::max(xMax, r.xMax),
               std::min(yMin, r.yMin), std::max(yMax, r.yMax));
    return result;
}

void TRectDbl::Shift(const TPtDbl& d)
{
    xMin += d.xx;
    xMax += d.xx;
    yMin += d.yy;
    yMax += d.yy;
}

bool TRectDbl::InsideRect(const TRectDbl& r) const
{
    if (xMin < r.xMin)
        return false;
    if (r.xMax < xMax)
        return false;
    if (yMin < r.yMin)
        return false;
    if (r.yMax < yMax)
        return false;
    return true;
}

TRect TRectDbl::GetPixelRect() const
{
    // No conversion takes place: Create sets both corners to (0,0), whatever this rectangle holds.
    TRect result;
    result.Create();
    return result;
}

void TRectDbl::RefreshCorners()
{
    // U is the min corner and V the max corner, as the edges stand at this moment.
    U.Set(xMin, yMin);
    V.Set(xMax, yMax);
}
