/*
 * Tests two picture helpers. BodySizeFor scales 64 pixels by a factor, a zoom and a radius, rounds
 * to the nearest pixel and keeps the result between 1 and kLargestBodySize. MakeBodyPicture scales
 * a square source to a given side, shares the source's pixels when the side equals its width,
 * gives a visible placeholder for a null source and never goes below 1 by 1.
 */
#include "display/BodyPicture.h"
#include "support/ParamNames.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

struct SizeCase {
    double factor, zoom, radius;
    int expected;
};

class BodySizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(BodySizeTest, SixtyFourPixelsScaledByFactorZoomAndRadius)
{
    const SizeCase c = GetParam();
    // For example, 1.0 × 1.0 × 0.6 × 64 = 38.4, which gives 38, and 1.25 × 0.5 × 1.0 × 64 = 40.
    EXPECT_EQ(BodySizeFor(c.factor, c.zoom, c.radius), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BodySizeTest, ::testing::Values(
    SizeCase{1.0, 1.0, 1.0, 64},
    SizeCase{1.0, 1.0, 0.6, 38},   // 38.4
    SizeCase{1.0, 1.0, 0.8, 51},   // 51.2
    SizeCase{1.0, 1.0, 0.4, 26},   // 25.6 to the nearest
    SizeCase{1.0, 1.0, 4.0, 256},
    SizeCase{0.5, 2.0, 1.0, 64},
    SizeCase{1.25, 0.5, 1.0, 40},
    SizeCase{1.0, 1.0, 0.0, 1},    // never below one pixel
    SizeCase{1.0, 1.0, -3.0, 1},
    SizeCase{1.0, 1000.0, 1000.0, kLargestBodySize}),
    [](const auto& info) {
        const SizeCase& c = info.param;
        // googletest needs parameter names made only of letters, digits and underscores, and
        // unique in the suite; CaseName is relied on to give such a part for each double.
        return "Factor" + CaseName(c.factor) + "Zoom" + CaseName(c.zoom) + "Radius" + CaseName(c.radius);
    });

QImage discOnTransparent(int side)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Each pixel is measured from its centre, hence the 0.5, so the disc is symmetric.
            // Pixels inside the inscribed circle become opaque blue and the corners stay
            // transparent.
            const double dx = x + 0.5 - side / 2.0;
            const double dy = y + 0.5 - side / 2.0;
            if (dx * dx + dy * dy < (side / 2.0) * (side / 2.0))
                picture.setPixel(x, y, qRgba(0, 0, 255, 255));
        }
    return picture;
}

TEST(MakeBodyPicture, ScalesTheSquareWithItsTransparentCorners)
{
    const QImage picture = MakeBodyPicture(discOnTransparent(256), 64);
    ASSERT_EQ(picture.size(), QSize(64, 64));
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(63, 63)), 0);
    EXPECT_EQ(QColor(picture.pixel(32, 32)), QColor(0, 0, 255));
}

TEST(MakeBodyPicture, SizeEqualToTheSourceWidthSharesTheSource)
{
    const QImage source = discOnTransparent(256);
    const QImage picture = MakeBodyPicture(source, 256);
    // Equal pixel pointers mean no scaled copy was made; the result shares the source's data.
    EXPECT_EQ(picture.constBits(), source.constBits());
}

TEST(MakeBodyPicture, MissingSourceGivesTheVisiblePlaceholder)
{
    const QImage picture = MakeBodyPicture(QImage(), 40);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(40, 40));
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    // The corner of the placeholder is transparent, while a pixel near its top centre is opaque.
    EXPECT_EQ(qAlpha(picture.pixel(20, 5)), 255);
}

TEST(MakeBodyPicture, SizeBelowOneIsOnePixel)
{
    EXPECT_EQ(MakeBodyPicture(discOnTransparent(16), 0).size(), QSize(1, 1));
    EXPECT_EQ(MakeBodyPicture(discOnTransparent(16), -5).size(), QSize(1, 1));
}

} // namespace
