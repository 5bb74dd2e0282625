/*
 * Checks how TEchelle maps a pixel rectangle onto a world rectangle. Set derives per-axis factors
 * (alpha) and pixel offsets (beta), with y negated so world y grows upward. With SameScaleXY the
 * smaller factor serves both axes and the world rectangle (xRect) is widened to fill the window.
 * Scale takes a world point to integer pixels and InvScale takes it back. The later tests cover
 * the round-trip error, rectangles of zero size, the lowest int32 height and saturation of far or
 * NaN points.
 */
#include "geometry/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Pixels run from (0,0) to (width,height), and the world is given as xMin, xMax, yMin, yMax.
// Create comes before Set, as in the program's own use, so the rectangles start from zero.
TEchelle MakeScale(int width, int height, double xMin, double xMax, double yMin, double yMax, bool same)
{
    TRect pixels;
    pixels.SetRect(0, 0, width, height);
    TRectDbl world;
    world.Set(xMin, xMax, yMin, yMax);
    TEchelle e;
    e.Create();
    e.Set(pixels, world, same);
    return e;
}

struct ScaleCase {
    const char* name;
    int width, height;
    double world[4];
    bool same;
    TPtDbl alpha, beta;
    // xRect is the world rectangle Set leaves behind. It equals the requested world unless the
    // same factor on both axes forces one axis to widen.
    double xRect[4];
};

class TEchelleSetTest : public ::testing::TestWithParam<ScaleCase> {};

// In "EqualProportions", 800/10 = 80 and 600/7.5 = 80, so both factors agree and alpha = (80,-80).
// beta = (400,300) is the window centre, where world (0,0) lands. In
// "SquareWorldWideWindowPicksSmallerFactor" the factors are 80 and 60, so 60 is used and the world
// width grows to 800/60 = 40/3, which is ±20/3.
TEST_P(TEchelleSetTest, FactorsOffsetsAndWorldRectangle)
{
    const ScaleCase& c = GetParam();
    const TEchelle e = MakeScale(c.width, c.height, c.world[0], c.world[1], c.world[2], c.world[3], c.same);
    EXPECT_DOUBLE_EQ(e.alpha.xx, c.alpha.xx);
    EXPECT_DOUBLE_EQ(e.alpha.yy, c.alpha.yy);
    EXPECT_DOUBLE_EQ(e.beta.xx, c.beta.xx);
    EXPECT_DOUBLE_EQ(e.beta.yy, c.beta.yy);
    EXPECT_DOUBLE_EQ(e.xRect.xMin, c.xRect[0]);
    EXPECT_DOUBLE_EQ(e.xRect.xMax, c.xRect[1]);
    EXPECT_DOUBLE_EQ(e.xRect.yMin, c.xRect[2]);
    EXPECT_DOUBLE_EQ(e.xRect.yMax, c.xRect[3]);
    EXPECT_EQ(e.SameScaleXY, c.same);
}

INSTANTIATE_TEST_SUITE_P(Cases, TEchelleSetTest, ::testing::Values(
    ScaleCase{"EqualProportions", 800, 600, {-5, 5, -3.75, 3.75}, true,
              {80, -80}, {400, 300}, {-5, 5, -3.75, 3.75}},
    ScaleCase{"SquareWorldTwoFactors", 800, 600, {-5, 5, -5, 5}, false,
              {80, -60}, {400, 300}, {-5, 5, -5, 5}},
    ScaleCase{"SquareWorldWideWindowPicksSmallerFactor", 800, 600, {-5, 5, -5, 5}, true,
              {60, -60}, {400, 300}, {-20.0 / 3, 20.0 / 3, -5, 5}},
    ScaleCase{"SquareWorldTallWindowPicksSmallerFactor", 400, 600, {-5, 5, -5, 5}, true,
              {40, -40}, {200, 300}, {-5, 5, -7.5, 7.5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TEchelleTest, WorldToPixelFlipsYAndRoundTrips)
{
    // With factor 80 and centre (400,300), world (1,1) gives x = 400 + 80·1 = 480 and y = 300 −
    // 80·1 = 220. The corner (−5,−3.75) reaches pixel row 600 because y is flipped.
    const TEchelle e = MakeScale(800, 600, -5, 5, -3.75, 3.75, true);
    struct {
        TPtDbl world;
        TPt pixel;
    } const cases[] = {
        {{0.0, 0.0}, {400, 300}},
        {{1.0, 1.0}, {480, 220}},
        {{-5.0, -3.75}, {0, 600}},
        {{5.0, 3.75}, {800, 0}},
    };
    for (const auto& c : cases) {
        const TPt p = c.world.Scale(e);
        EXPECT_EQ(p, c.pixel) << c.world.xx << "," << c.world.yy;
        EXPECT_EQ(p.InvScale(e), c.world);
    }
}

TEST(TEchelleTest, RoundTripStaysWithinHalfAPixel)
{
    // Odd window sizes make the factor non-integral, so Scale must round. The world error times
    // the factor gives the error in pixels. alpha.yy is negative, hence the minus sign on the y
    // check.
    const TEchelle e = MakeScale(1917, 1033, -7, 7, -7, 7, true);
    for (double wx = -7.0; wx <= 7.0; wx += 0.37) {
        for (double wy = -7.0; wy <= 7.0; wy += 0.41) {
            const TPtDbl back = TPtDbl(wx, wy).Scale(e).InvScale(e);
            EXPECT_LE(std::abs(back.xx - wx) * e.alpha.xx, 0.5);
            EXPECT_LE(std::abs(back.yy - wy) * -e.alpha.yy, 0.5);
        }
    }
}

TEST(TEchelleTest, PixelRectangleInWorldUnits)
{
    const TEchelle e = MakeScale(800, 600, -5, 5, -3.75, 3.75, true);
    // Mapping the pixel rectangle back through the scale must give exactly the world rectangle
    // that was requested, since the proportions already match.
    const TRectDbl w = e.iRect.GetRectInUserUnit(e);
    EXPECT_DOUBLE_EQ(w.xMin, -5);
    EXPECT_DOUBLE_EQ(w.xMax, 5);
    EXPECT_DOUBLE_EQ(w.yMin, -3.75);
    EXPECT_DOUBLE_EQ(w.yMax, 3.75);
}

// AssignTo copies all fields, so resetting e afterwards leaves copy with its factor of 80. Create
// clears only the rectangles and keeps alpha and SameScaleXY. A fresh object after Create
// therefore shows zero factors only because nothing has set them.
TEST(TEchelleTest, CreateResetsRectanglesOnlyAndCopiesAreIndependent)
{
    TEchelle e = MakeScale(800, 600, -5, 5, -3.75, 3.75, true);
    TEchelle copy;
    copy.AssignTo(e);
    e.Set(e.iRect, TRectDbl(), false);
    EXPECT_DOUBLE_EQ(copy.alpha.xx, 80);
    EXPECT_TRUE(copy.SameScaleXY);

    TEchelle fresh;
    fresh.Create();
    EXPECT_EQ(fresh.alpha, TPtDbl(0, 0));
    EXPECT_FALSE(fresh.SameScaleXY);

    copy.Create();
    EXPECT_EQ(copy.iRect.RightBottom, TPt(0, 0));
    EXPECT_DOUBLE_EQ(copy.xRect.Width(), 0.0);
    EXPECT_DOUBLE_EQ(copy.alpha.xx, 80) << "Create keeps the factors";
    EXPECT_TRUE(copy.SameScaleXY);
}

// Each zero-size side would divide by zero or give a zero factor. Set must still yield finite
// factors with the usual signs (x positive, y negative), so that InvScale, which divides by them,
// returns finite values.
TEST(TEchelleTest, DegenerateRectanglesStillGiveFiniteInvertibleFactors)
{
    const struct {
        int width, height;
        double world[4];
    } cases[] = {
        {800, 600, {0, 0, -5, 5}},   // zero world width
        {800, 600, {-5, 5, 2, 2}},   // zero world height
        {0, 600, {-5, 5, -5, 5}},    // zero pixel width
        {800, 0, {-5, 5, -5, 5}},    // zero pixel height
        {0, 0, {0, 0, 0, 0}},        // nothing at all
    };
    for (const auto& c : cases) {
        for (bool same : {false, true}) {
            const TEchelle e = MakeScale(c.width, c.height, c.world[0], c.world[1], c.world[2], c.world[3], same);
            EXPECT_TRUE(std::isfinite(e.alpha.xx) && e.alpha.xx > 0) << c.width << "x" << c.height;
            EXPECT_TRUE(std::isfinite(e.alpha.yy) && e.alpha.yy < 0) << c.width << "x" << c.height;
            const TPtDbl back = TPt(10, 20).InvScale(e);
            EXPECT_TRUE(std::isfinite(back.xx) && std::isfinite(back.yy));
        }
    }
}

TEST(TEchelleTest, HeightOfTheLowestInt32IsNegatedWithoutWrapping)
{
    // A pixel rectangle from y = 0 up to y = -2^31 has the height -2^31; its
    // negation is +2^31, so a world height of 1 gives a positive factor.
    TRect r;
    r.Set(0, 0, 10, std::numeric_limits<std::int32_t>::min());
    TRectDbl w;
    w.Set(0.0, 1.0, 0.0, 1.0);
    TEchelle e;
    e.Set(r, w, false);
    // 2^31 is exactly representable as a double, so an exact comparison is valid here.
    EXPECT_EQ(e.alpha.yy, 2147483648.0);
}

// World x = 1e300 lies far right and world y = −1e300 lies far down the screen after the flip, so
// both clamp to the int32 maximum. The opposite signs clamp to the minimum. NaN maps to 0.
TEST(TEchelleTest, FarAwayAndNonFinitePositionsSaturate)
{
    const TEchelle e = MakeScale(800, 600, -5, 5, -3.75, 3.75, true);
    EXPECT_EQ(TPtDbl(1e300, -1e300).Scale(e), TPt(2147483647, 2147483647));
    EXPECT_EQ(TPtDbl(-1e300, 1e300).Scale(e), TPt(-2147483647 - 1, -2147483647 - 1));
    EXPECT_EQ(TPtDbl(std::nan(""), std::nan("")).Scale(e), TPt(0, 0));
}

} // namespace
