#include "geometry/TEchelle.h"

#include <cmath>
#include <cstdint>

namespace {

bool IsUsableFactor(double f)
{
    return std::isfinite(f) && f != 0.0;
}

} // namespace

void TEchelle::Set(const TRect& r, const TRectDbl& w, bool same)
{
    iRect.Set(r);
    xRect.Set(w);

    alpha.xx = static_cast<double>(iRect.Width()) / xRect.Width();
    // Negated in 64 bits: the height of a rectangle may be the lowest Int32,
    // whose negation does not fit 32 bits.
    alpha.yy = static_cast<double>(-std::int64_t{iRect.Height()}) / xRect.Height();

    // A rectangle of zero size on one axis would give an infinite or zero
    // factor, and every later conversion would be garbage or a division by
    // zero. Such an axis borrows the other axis's factor, or 1 pixel per
    // unit when neither is usable, so conversions stay finite and invertible.
    const bool xUsable = IsUsableFactor(alpha.xx);
    const bool yUsable = IsUsableFactor(alpha.yy);
    if (!xUsable)
        alpha.xx = yUsable ? -alpha.yy : 1.0;
    if (!yUsable)
        alpha.yy = -alpha.xx;

    beta.xx = static_cast<double>(iRect.LeftTop.x) - alpha.xx * xRect.xMin;
    beta.yy = static_cast<double>(iRect.RightBottom.y) - alpha.yy * xRect.yMin;

    SameScaleXY = same;
    if (!same)
        return;

    const double pixelProportion = static_cast<double>(iRect.Width()) / static_cast<double>(iRect.Height());
    const double worldProportion = xRect.Width() / xRect.Height();
    if (worldProportion < pixelProportion)
        alpha.xx = -alpha.yy;
    else
        alpha.yy = -alpha.xx;

    const double left = iRect.LeftTop.x;
    const double top = iRect.LeftTop.y;
    const double right = iRect.RightBottom.x;
    const double bottom = iRect.RightBottom.y;
    xRect.Set((left - beta.xx) / alpha.xx, (right - beta.xx) / alpha.xx,
              (bottom - beta.yy) / alpha.yy, (top - beta.yy) / alpha.yy);
}

void TEchelle::AssignTo(const TEchelle& e)
{
    *this = e;
}

void TEchelle::Create()
{
    iRect.Create();
    xRect.Set(0.0, 0.0, 0.0, 0.0);
}
