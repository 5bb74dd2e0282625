/*
 * Tests the integer TRect and the real TRectDbl: intersection and union, inclusive containment,
 * setting by corners or by size, independent copies, and FillRect passing sizes on. TRectDbl also
 * keeps corner points U and V, which Set refreshes but Shift and Create leave alone. Disjoint
 * intersections come back as inverted rectangles with negative width rather than as empty ones.
 */
#include "geometry/Geometry.h"

#include <gtest/gtest.h>

namespace {

// Set takes the corners in the order left, top, right, bottom.
TRect MakeRect(int left, int top, int right, int bottom)
{
    TRect r;
    r.Set(left, top, right, bottom);
    return r;
}

// Note the argument order: both x edges first, then both y edges.
TRectDbl MakeRectDbl(double xMin, double xMax, double yMin, double yMax)
{
    TRectDbl r;
    r.Set(xMin, xMax, yMin, yMax);
    return r;
}

void ExpectRect(const TRect& r, int left, int top, int right, int bottom)
{
    EXPECT_EQ(r.LeftTop, TPt(left, top));
    EXPECT_EQ(r.RightBottom, TPt(right, bottom));
}

void ExpectRectDbl(const TRectDbl& r, double xMin, double xMax, double yMin, double yMax)
{
    EXPECT_DOUBLE_EQ(r.xMin, xMin);
    EXPECT_DOUBLE_EQ(r.xMax, xMax);
    EXPECT_DOUBLE_EQ(r.yMin, yMin);
    EXPECT_DOUBLE_EQ(r.yMax, yMax);
}

TEST(TRectTest, IntersectionAndUnionOfDisjointAndTouchingRectangles)
{
    const TRect a = MakeRect(0, 0, 10, 10);
    // The intersection takes the larger left-top and the smaller right-bottom, (20,20) and
    // (10,10), so its width is 10 - 20 = -10.
    const TRect disjoint = a.InterRect(MakeRect(20, 20, 30, 30));
    ExpectRect(disjoint, 20, 20, 10, 10);
    EXPECT_EQ(disjoint.Width(), -10);
    EXPECT_EQ(disjoint.Height(), -10);
    ExpectRect(a.UnionRect(MakeRect(20, 20, 30, 30)), 0, 0, 30, 30);

    // Rectangles sharing only the x = 10 edge intersect in a rectangle of width 0.
    const TRect touching = a.InterRect(MakeRect(10, 0, 20, 10));
    ExpectRect(touching, 10, 0, 10, 10);
    EXPECT_EQ(touching.Width(), 0);
    EXPECT_EQ(touching.Height(), 10);
}

TEST(TRectTest, ContainmentIncludesEdgesAndComparisons)
{
    const TRect a = MakeRect(0, 0, 10, 10);
    // Containment is inclusive and asks whether this rectangle lies within the argument, so a
    // rectangle is inside itself.
    EXPECT_TRUE(a.IsInsideRect(a));
    EXPECT_TRUE(a.IsInsideRect(MakeRect(-5, -5, 10, 20)));
    EXPECT_FALSE(MakeRect(-1, 0, 10, 10).IsInsideRect(a));

    const TRect small = MakeRect(0, 0, 10, 5);
    const TRect moved = MakeRect(100, 100, 110, 105);
    // IsEgalTo compares size only, so 10×5 at (0,0) equals 10×5 at (100,100), while NotTheSameAs
    // also tells the positions apart.
    EXPECT_TRUE(small.IsEgalTo(moved));
    EXPECT_TRUE(small.NotTheSameAs(moved));
    EXPECT_FALSE(small.NotTheSameAs(MakeRect(0, 0, 10, 5)));
}

TEST(TRectTest, SetRectTakesASizeAndSetTakesCorners)
{
    TRect bySize;
    // SetRect takes a corner and a size: right-bottom is (5+10, 6+20) = (15, 26).
    bySize.SetRect(5, 6, 10, 20);
    EXPECT_EQ(bySize.RightBottom, TPt(15, 26));
    EXPECT_EQ(bySize.Width(), 10);
    EXPECT_EQ(bySize.Height(), 20);

    const TRect byCorners = MakeRect(5, 6, 10, 20);
    EXPECT_EQ(byCorners.Width(), 5);
    EXPECT_EQ(byCorners.Height(), 14);

    TRect reset = byCorners;
    // Create zeroes both corners.
    reset.Create();
    ExpectRect(reset, 0, 0, 0, 0);
}

TEST(TRectTest, CopiesAreIndependent)
{
    TRect source = MakeRect(1, 2, 3, 4);
    TRect copy;
    copy.Set(source);
    source.Set(9, 9, 9, 9);
    ExpectRect(copy, 1, 2, 3, 4);
}

// Records the rectangle passed to fillRect; brush returns a fixed value.
struct FillRecorder {
    int x = 0, y = 0, w = 0, h = 0;
    int brush() const { return 7; }
    void fillRect(int left, int top, int width, int height, int)
    {
        x = left;
        y = top;
        w = width;
        h = height;
    }
};

TEST(TRectTest, FillRectPassesNegativeSizesOn)
{
    FillRecorder g;
    // Right 4 lies left of left 10, so the width passed on is 4 - 10 = -6, neither clamped nor
    // swapped.
    MakeRect(10, 20, 4, 25).FillRect(g);
    EXPECT_EQ(g.x, 10);
    EXPECT_EQ(g.y, 20);
    EXPECT_EQ(g.w, -6);
    EXPECT_EQ(g.h, 5);
}

TEST(TRectDblTest, SetStoresEdgesUnchangedAndRefreshesCorners)
{
    // After Set, U is the (xMin, yMin) corner and V is (xMax, yMax).
    const TRectDbl r = MakeRectDbl(-2.0, 2.0, -1.5, 1.5);
    EXPECT_DOUBLE_EQ(r.Width(), 4.0);
    EXPECT_DOUBLE_EQ(r.Height(), 3.0);
    EXPECT_EQ(r.U, TPtDbl(-2.0, -1.5));
    EXPECT_EQ(r.V, TPtDbl(2.0, 1.5));

    // Set keeps inverted edges as given, so the width is -4 and U lies right of V.
    const TRectDbl inverted = MakeRectDbl(2.0, -2.0, 0.0, 1.0);
    EXPECT_DOUBLE_EQ(inverted.Width(), -4.0);
    EXPECT_EQ(inverted.U, TPtDbl(2.0, 0.0));
    EXPECT_EQ(inverted.V, TPtDbl(-2.0, 1.0));
}

TEST(TRectDblTest, IntersectionUnionAndContainment)
{
    const TRectDbl a = MakeRectDbl(0, 10, 0, 10);
    const TRectDbl b = MakeRectDbl(20, 30, 20, 30);
    // The same inverted intersection as TRect: edges (20, 10, 20, 10) in xMin, xMax, yMin, yMax
    // order.
    ExpectRectDbl(a.InterRect(b), 20, 10, 20, 10);
    ExpectRectDbl(a.UnionRect(b), 0, 30, 0, 30);

    EXPECT_TRUE(a.InsideRect(a));
    EXPECT_TRUE(a.InsideRect(MakeRectDbl(-1, 10, 0, 12)));
    // xMax 10.5 passes a's right edge by half a unit, enough to be outside.
    EXPECT_FALSE(MakeRectDbl(0, 10.5, 0, 10).InsideRect(a));
}

TEST(TRectDblTest, ShiftLeavesCornersBehindUntilNextSet)
{
    TRectDbl r = MakeRectDbl(0, 10, 0, 10);
    // Shift moves the four edges but not U and V; copying through Set then refreshes the corners.
    r.Shift(TPtDbl(1.5, -2.0));
    ExpectRectDbl(r, 1.5, 11.5, -2.0, 8.0);
    EXPECT_EQ(r.U, TPtDbl(0, 0));
    EXPECT_EQ(r.V, TPtDbl(10, 10));
    r.Set(TRectDbl(r));
    EXPECT_EQ(r.U, TPtDbl(1.5, -2.0));
    EXPECT_EQ(r.V, TPtDbl(11.5, 8.0));
}

TEST(TRectDblTest, SetFromTwoPointsAndCreateKeepsEdges)
{
    TRectDbl r;
    r.Set(TPtDbl(-1, -2), TPtDbl(3, 4));
    ExpectRectDbl(r, -1, 3, -2, 4);

    TRectDbl direct;
    direct.xMin = 1;
    direct.xMax = 2;
    direct.yMin = 3;
    direct.yMax = 4;
    // Create keeps the edges set by hand, and U still reads (0,0) afterwards.
    direct.Create();
    ExpectRectDbl(direct, 1, 2, 3, 4);
    EXPECT_EQ(direct.U, TPtDbl(0, 0));
}

} // namespace
