/*
 * Tests the integer point TPt and the real point TPtDbl: arithmetic in both operand orders,
 * distances and squared distances, the cached Length field, rotation by an angle or by a pair,
 * distance to a line with its foot parameter, strict inside-rectangle tests and saturating sums.
 * The overflow cases put offsets near the Int32 ends, so squares and their sums go past the 32-bit
 * and the signed 64-bit ranges.
 */
#include "geometry/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

// Exact comparison, since TPt holds integer coordinates.
void ExpectPt(const TPt& p, int x, int y)
{
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

// EXPECT_DOUBLE_EQ allows a few units in the last place, so results of divisions and square roots
// still match.
void ExpectPtDbl(const TPtDbl& p, double xx, double yy)
{
    EXPECT_DOUBLE_EQ(p.xx, xx);
    EXPECT_DOUBLE_EQ(p.yy, yy);
}

TEST(TPtTest, IntegerArithmeticInBothOperandOrders)
{
    const TPt p(2, 3);
    ExpectPt(p.Operator_Add(TPt(5, -1)), 7, 2);
    ExpectPt(p.Operator_Subtract(TPt(5, -1)), -3, 4);
    // SubtractRight takes this point from the argument: (5,5) - (2,3) = (3,2).
    ExpectPt(p.Operator_SubtractRight(TPt(5, 5)), 3, 2);
    ExpectPt(p.Operator_AddRight(TPt(5, 5)), 7, 8);
    // Mul multiplies coordinate by coordinate: (2·4, 3·5) = (8, 15).
    ExpectPt(p.Mul(TPt(4, 5)), 8, 15);
    ExpectPt(TPt(4, -6) * 0.5, 2, -3);
    ExpectPt(0.5 * TPt(4, -6), 2, -3);
    // Dividing by a TPtDbl gives a TPtDbl, per coordinate: 3/2 = 1.5 and 4/0.5 = 8.
    ExpectPtDbl(TPt(3, 4).Operator_Divide(TPtDbl(2, 0.5)), 1.5, 8.0);
}

TEST(TPtTest, DistancesAndCachedLength)
{
    TPt origin;
    EXPECT_DOUBLE_EQ(origin.DistanceTo(3, 4), 5.0);
    EXPECT_DOUBLE_EQ(origin.DistanceTo(TPt(3, 4)), 5.0);
    EXPECT_DOUBLE_EQ(origin.D2ToP(TPt(3, 4)), 25.0);
    EXPECT_DOUBLE_EQ(origin.D2ToP(3, 4), 25.0);

    // Length is a cache that only Len fills: it reads 0 until Len is called, and after Set it
    // keeps the old 5 until the next Len.
    TPt p(3, 4);
    EXPECT_DOUBLE_EQ(p.Length, 0.0);
    EXPECT_DOUBLE_EQ(p.Len(), 5.0);
    EXPECT_DOUBLE_EQ(p.Length, 5.0);
    p.Set(6, 8);
    EXPECT_DOUBLE_EQ(p.Length, 5.0) << "Set leaves the cache as it was";
    EXPECT_DOUBLE_EQ(p.Len(), 10.0);
}

TEST(TPtTest, SquaresOfFarApartPointsDoNotOverflow)
{
    // Differences of 100,000 pixels square to 1e10, past the Int32 range.
    const TPt a(-50000, -50000);
    // From (-50000,-50000) to (50000,50000) each offset is 100000, its square 1e10, and their sum
    // 2e10.
    EXPECT_DOUBLE_EQ(a.D2ToP(50000, 50000), 2e10);
    EXPECT_DOUBLE_EQ(a.DistanceTo(TPt(50000, -50000)), 100000.0);
}

TEST(TPtTest, SquaresAtTheEndsOfThePixelRangeDoNotOverflow)
{
    constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();
    // Offsets of 2^32 - 1 on both axes: each square is 2^64 - 2^33 + 1, their
    // sum 2^65 - 2^34 + 2, whose nearest Double is 2^65 - 2^34.
    const TPt a(lo, lo);
    EXPECT_EQ(a.D2ToP(hi, hi), std::ldexp(1.0, 65) - std::ldexp(1.0, 34));
    // Only the x offset is 2^32 - 1 here, so the sum is 2^64 - 2^33 + 1, which rounds to the
    // Double 2^64 - 2^33.
    EXPECT_EQ(a.D2ToP(TPt(hi, lo)), std::ldexp(1.0, 64) - std::ldexp(1.0, 33));
    // sqrt(2) × (2^32 - 1) is compared within a few ulps, since the rounded sum and this product
    // round differently.
    EXPECT_DOUBLE_EQ(a.DistanceTo(hi, hi), std::sqrt(2.0) * 4294967295.0);
    // (-2^31)^2 twice is 2^63, one past the signed 64-bit range.
    TPt corner(lo, lo);
    EXPECT_EQ(corner.Len(), std::sqrt(std::ldexp(1.0, 63)));
}

TEST(TPtTest, RotationTurnsCounterClockwiseOnScreen)
{
    ExpectPt(TPt(10, 0).Rotate(0.0), 10, 0);
    // A positive angle turns towards negative y, which is up on a screen whose y grows downwards:
    // (10,0) by π/2 gives (0,-10).
    ExpectPt(TPt(10, 0).Rotate(std::numbers::pi / 2), 0, -10);
    // A (cos, sin) pair makes the same turn as its angle: (0,1) is π/2.
    ExpectPt(TPt(10, 0).Rotate(TPtDbl(0, 1)), 0, -10);
    // An unnormalised pair also scales.
    ExpectPt(TPt(3, 7).Rotate(TPtDbl(2, 0)), 6, 14);
}

TEST(TPtTest, SquaredDistanceToLineAndFootParameter)
{
    double t = -1.0;
    // t places the foot along the line, 0 at the first point and 1 at the second; for (0,10) the
    // foot is (0,0), so t = 0 and the squared distance is 100.
    EXPECT_DOUBLE_EQ(TPt(0, 10).D2ToS(TPt(0, 0), TPt(10, 0), t), 100.0);
    EXPECT_DOUBLE_EQ(t, 0.0);
    // The line is not clipped to the segment: (20,5) has its foot at (20,0), so t = 2 and the
    // squared distance is 25.
    EXPECT_DOUBLE_EQ(TPt(20, 5).D2ToS(TPt(0, 0), TPt(10, 0), t), 25.0);
    EXPECT_DOUBLE_EQ(t, 2.0);
    // A line through a single point is that point.
    EXPECT_DOUBLE_EQ(TPt(3, 4).D2ToS(TPt(0, 0), TPt(0, 0), t), 25.0);
    EXPECT_DOUBLE_EQ(t, 0.0);
}

TEST(TPtTest, InsideRectIsStrict)
{
    TRect r;
    r.Set(0, 0, 10, 10);
    // Strict on every edge: points lying on any of the four sides count as outside.
    EXPECT_TRUE(TPt(5, 5).IsInsideRect(r));
    for (const TPt& edge : {TPt(0, 5), TPt(10, 5), TPt(5, 0), TPt(5, 10)})
        EXPECT_FALSE(edge.IsInsideRect(r)) << edge.x << "," << edge.y;
}

TEST(TPtTest, SumsSaturateInsteadOfWrapping)
{
    const TPt big(2147483000, -2147483000);
    // Each coordinate sum is clamped to the Int32 range: 2147483000 + 1000 stops at 2147483647,
    // and the negative sum stops at -2^31.
    ExpectPt(big + TPt(1000, -1000), 2147483647, -2147483647 - 1);
}

TEST(TPtDblTest, VectorArithmetic)
{
    const TPtDbl p(2, 3);
    ExpectPtDbl(p + TPtDbl(5, -1), 7, 2);
    ExpectPtDbl(p - TPtDbl(5, -1), -3, 4);
    ExpectPtDbl(p.Operator_SubstractRight(TPtDbl(5, 5)), 3, 2);
    ExpectPtDbl(p.Operator_AddRight(TPtDbl(5, 5)), 7, 8);
    ExpectPtDbl(p.Mul(TPtDbl(4, 5)), 8, 15);
    // A TPtDbl times a TPtDbl is the dot product: 1·3 + 2·4 = 11.
    EXPECT_DOUBLE_EQ(TPtDbl(1, 2) * TPtDbl(3, 4), 11.0);
    EXPECT_DOUBLE_EQ(TPtDbl(1, 2).Operator_MultiplyRight(TPtDbl(3, 4)), 11.0);
    ExpectPtDbl(TPtDbl(1.5, -2.0) * 2.0, 3.0, -4.0);
    ExpectPtDbl(2.0 * TPtDbl(1.5, -2.0), 3.0, -4.0);
    ExpectPtDbl(TPtDbl(2.0, -6.0) / 4.0, 0.5, -1.5);
    EXPECT_DOUBLE_EQ(TPtDbl(3, 4).Len(), 5.0);
    EXPECT_DOUBLE_EQ(TPtDbl(3, 4).LenSquare(), 25.0);
    EXPECT_DOUBLE_EQ(TPtDbl().Len(), 0.0);
}

TEST(TPtDblTest, RotationsAreComplexProducts)
{
    ExpectPtDbl(TPtDbl(1, 0).Rotate(TPtDbl(0, 1)), 0, 1);
    // Rotate by a pair multiplies as complex numbers: (2 + i) · i = -1 + 2i.
    ExpectPtDbl(TPtDbl(2, 1).Rotate(TPtDbl(0, 1)), -1, 2);
    ExpectPtDbl(TPtDbl(2, 1).Rotate(TPtDbl(0, 1), TPtDbl(1, 1)), 0, 1);
}

} // namespace
