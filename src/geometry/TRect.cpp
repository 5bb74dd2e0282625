/*
 * Pixel rectangles held as two corners and worked with TPt arithmetic. Widths and heights are
 * differences clamped to Int32, intersection and union take the per-edge max and min, and
 * GetRectInUserUnit turns both corners into world units through a TEchelle.
 */
#include "geometry/TRect.h"

#include "geometry/TEchelle.h"
#include "geometry/TPtDbl.h"
#include "geometry/TRectDbl.h"

#include <algorithm>
#include <limits>

namespace {

std::int32_t SaturatedDifference(std::int32_t a, std::int32_t b)
{
    // The difference of two Int32 values needs 33 bits: right 2147483647 minus left -2 would wrap
    // in 32 bits, so it is formed in 64 bits and clamped to the maximum.
    const std::int64_t d = std::int64_t{a} - b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        d, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::int32_t TRect::Width() const
{
    return SaturatedDifference(RightBottom.x, LeftTop.x);
}

std::int32_t TRect::Height() const
{
    return SaturatedDifference(RightBottom.y, LeftTop.y);
}

void TRect::Set(const TPt& a, const TPt& b)
{
    LeftTop.Set(a);
    RightBottom.Set(b);
}

void TRect::Set(const TRect& r)
{
    Set(r.LeftTop, r.RightBottom);
}

TRect TRect::InterRect(const TRect& r) const
{
    TRect result;
    // Disjoint rectangles give a right edge below the left edge, so a zero or negative width marks
    // the result as empty.
    result.Set(std::max(LeftTop.x, r.LeftTop.x), std::max(LeftTop.y, r.LeftTop.y),
               std::min(RightBottom.x, r.RightBottom.x), std::min(RightBottom.y, r.RightBottom.y));
    return result;
}

bool TRect::IsInsideRect(const TRect& r) const
{
    // This rectangle is inside exactly when clipping it by r changes no corner: (2,2)-(5,5) within
    // (0,0)-(10,10) clips to itself, while (2,2)-(12,5) clips to right 10 and fails.
    return !InterRect(r).NotTheSameAs(*this);
}

TRect TRect::UnionRect(const TRect& r) const
{
    TRect result;
    result.Set(std::min(LeftTop.x, r.LeftTop.x), std::min(LeftTop.y, r.LeftTop.y),
               std::max(RightBottom.x, r.RightBottom.x), std::max(RightBottom.y, r.RightBottom.y));
    return result;
}

void TRect::Set(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    LeftTop.Set(left, top);
    RightBottom.Set(right, bottom);
}

void TRect::Create()
{
    Set(0, 0, 0, 0);
}

bool TRect::IsEgalTo(const TRect& r) const
{
    return Width() == r.Width() && Height() == r.Height();
}

void TRect::SetRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
    // The right-bottom corner comes from TPt's saturating add, so an x + w beyond Int32 clamps.
    const TPt rightBottom = TPt(x, y) + TPt(w, h);
    Set(x, y, rightBottom.x, rightBottom.y);
}

bool TRect::NotTheSameAs(const TRect& r) const
{
    return LeftTop.x != r.LeftTop.x || LeftTop.y != r.LeftTop.y
        || RightBottom.x != r.RightBottom.x || RightBottom.y != r.RightBottom.y;
}

TRectDbl TRect::GetRectInUserUnit(const TEchelle& e) const
{
    const TPtDbl p = LeftTop.InvScale(e);
    const TPtDbl q = RightBottom.InvScale(e);
    TRectDbl result;
    // When alpha.yy is negative, as with two rectangles of positive height, the bottom pixel edge
    // maps to the lower world y, so RightBottom supplies yMin and LeftTop supplies yMax.
    result.Set(p.xx, q.xx, q.yy, p.yy);
    return result;
}
