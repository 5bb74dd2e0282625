/*
 * Integer pixel arithmetic: sums, differences and products are worked out in 64 bits and clamped
 * back with SaturatedInt32, while anything scaled by a real goes through RealToInt32, so no result
 * wraps. Distances come from squared distances that stay exact in unsigned 64 bits when they fit,
 * and InvScale undoes TPtDbl::Scale through the same TEchelle alpha and beta.
 */
#include "geometry/TPt.h"

#include "geometry/RealToInt.h"
#include "geometry/TEchelle.h"
#include "geometry/TPtDbl.h"
#include "geometry/TRect.h"

#include <cmath>

namespace {

// Offsets of two 32-bit pixels need 33 bits, so their squares need up to 64
// bits unsigned and the sum of two squares may need 65. The sum is exact in
// 64 bits whenever it fits; beyond that only the Double result can hold it.
double SquaredDistance(std::int64_t dx, std::int64_t dy)
{
    const std::uint64_t ax = static_cast<std::uint64_t>(dx < 0 ? -dx : dx);
    const std::uint64_t ay = static_cast<std::uint64_t>(dy < 0 ? -dy : dy);
    const std::uint64_t x2 = ax * ax;
    const std::uint64_t y2 = ay * ay;
    const std::uint64_t sum = x2 + y2;
    // Unsigned wraparound shows as a sum smaller than one of its addends: with dx = dy =
    // 4294967295 each square is near 1.8e19 and their sum wraps, so the two squares are added as
    // doubles instead.
    if (sum < x2)
        return static_cast<double>(x2) + static_cast<double>(y2);
    return static_cast<double>(sum);
}

} // namespace

TPt TPt::Operator_Add(const TPt& q) const
{
    return {SaturatedInt32(std::int64_t{x} + q.x), SaturatedInt32(std::int64_t{y} + q.y)};
}

TPt TPt::Operator_Subtract(const TPt& q) const
{
    return {SaturatedInt32(std::int64_t{x} - q.x), SaturatedInt32(std::int64_t{y} - q.y)};
}

TPt TPt::Rotate(double angle) const
{
    // Builds the (cos, sin) pair once and leaves the turn itself to the other Rotate.
    return Rotate(TPtDbl(std::cos(angle), std::sin(angle)));
}

double TPt::DistanceTo(std::int32_t u, std::int32_t v) const
{
    return std::sqrt(D2ToP(u, v));
}

double TPt::DistanceTo(const TPt& q) const
{
    return DistanceTo(q.x, q.y);
}

void TPt::Set(std::int32_t u, std::int32_t v)
{
    x = u;
    y = v;
}

double TPt::D2ToP(const TPt& q) const
{
    return D2ToP(q.x, q.y);
}

double TPt::D2ToP(std::int32_t u, std::int32_t v) const
{
    return SquaredDistance(std::int64_t{u} - x, std::int64_t{v} - y);
}

void TPt::Set(const TPt& q)
{
    x = q.x;
    y = q.y;
}

TPt TPt::Operator_AddRight(const TPt& q) const
{
    return q.Operator_Add(*this);
}

TPt TPt::Operator_SubtractRight(const TPt& q) const
{
    return q.Operator_Subtract(*this);
}

TPt TPt::Mul(const TPt& q) const
{
    return {SaturatedInt32(std::int64_t{x} * q.x), SaturatedInt32(std::int64_t{y} * q.y)};
}

TPtDbl TPt::InvScale(const TEchelle& e) const
{
    // The inverse of TPtDbl::Scale: with alpha.xx 2 and beta.xx 100, pixel x 120 gives world x 10.
    return TPtDbl((static_cast<double>(x) - e.beta.xx) / e.alpha.xx,
                  (static_cast<double>(y) - e.beta.yy) / e.alpha.yy);
}

TPtDbl TPt::Operator_Divide(const TPtDbl& d) const
{
    return TPtDbl(static_cast<double>(x) / d.xx, static_cast<double>(y) / d.yy);
}

double TPt::D2ToS(const TPt& a, const TPt& b, double& t) const
{
    const double dx = static_cast<double>(std::int64_t{b.x} - a.x);
    const double dy = static_cast<double>(std::int64_t{b.y} - a.y);
    const double denominator = dx * dx + dy * dy;
    if (denominator == 0.0) {
        // A line through one point is that point: its distance, foot at a.
        t = 0.0;
        return D2ToP(a);
    }
    // The projection of this point onto the line a + t(b - a): for a (0,0), b (10,0) and this
    // point (5,3), t is 0.5, the foot is (5,0) and 9 is returned.
    t = (dx * static_cast<double>(std::int64_t{x} - a.x)
         + dy * static_cast<double>(std::int64_t{y} - a.y)) / denominator;
    const double fx = a.x + dx * t;
    const double fy = a.y + dy * t;
    return (fx - x) * (fx - x) + (fy - y) * (fy - y);
}

TPt TPt::Rotate(const TPtDbl& c) const
{
    const double px = x;
    const double py = y;
    // The same formula as TPtDbl::Rotate with the sine negated, and each coordinate is rounded by
    // RealToInt32.
    return {RealToInt32(px * c.xx + py * c.yy), RealToInt32((-px) * c.yy + py * c.xx)};
}

TPt TPt::Operator_Multiply(double f) const
{
    return {RealToInt32(x * f), RealToInt32(y * f)};
}

TPt TPt::Operator_MultiplyRight(double f) const
{
    return Operator_Multiply(f);
}

double TPt::Len()
{
    // Len is not const because it writes the Length cache; the length is measured from the origin
    // through SquaredDistance.
    Length = std::sqrt(SquaredDistance(x, y));
    return Length;
}

bool TPt::IsInsideRect(const TRect& r) const
{
    // The comparisons are strict: with r (0,0)-(10,10), the point (0,5) is outside and (1,5) is
    // inside.
    return r.LeftTop.x < x && x < r.RightBottom.x
        && r.LeftTop.y < y && y < r.RightBottom.y;
}
