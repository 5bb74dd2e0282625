#include "display/SkyBackdrop.h"
#include "support/ParamNames.h"
#include "support/PictureDifference.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace {

struct CropCase {
    int pw, ph, cw, ch;
    QRect expected;
};

class SkyCropTest : public ::testing::TestWithParam<CropCase> {};

TEST_P(SkyCropTest, KeepsTheCanvasProportionsAboutTheCentre)
{
    const CropCase c = GetParam();
    EXPECT_EQ(SkySourceRect(c.pw, c.ph, c.cw, c.ch), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Pictures, SkyCropTest, ::testing::Values(
    // Square picture on a wide canvas: top and bottom 200 rows go.
    CropCase{1200, 1200, 1200, 800, QRect(0, 200, 1200, 800)},
    // Wide picture on a less wide canvas: 250 columns go on each side.
    CropCase{2000, 1000, 1200, 800, QRect(250, 0, 1500, 1000)},
    // Equal proportions: the whole picture.
    CropCase{1000, 800, 1250, 1000, QRect(0, 0, 1000, 800)},
    // Tall picture on a wide canvas: 1000 wide at 16:10 is 625 high.
    CropCase{1000, 3000, 1600, 1000, QRect(0, 1188, 1000, 625)},
    // Odd difference: 1001 - 1000 = 1, half rounds away from zero.
    CropCase{1001, 500, 1000, 500, QRect(1, 0, 1000, 500)}),
    [](const auto& info) {
        const CropCase& c = info.param;
        return "Picture" + std::to_string(c.pw) + "x" + std::to_string(c.ph) + "OnCanvas"
            + std::to_string(c.cw) + "x" + std::to_string(c.ch);
    });

// A picture whose four quadrants have distinct colours, plus a band of a
// fifth colour along each edge that the crop must cut away.
QImage bandedPicture(int w, int h, int band, bool bandsLeftRight)
{
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(QColor(0, 200, 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inBand = bandsLeftRight ? (x < band || x >= w - band) : (y < band || y >= h - band);
            if (inBand)
                picture.setPixel(x, y, qRgb(255, 0, 0));
        }
    return picture;
}

TEST(FitPictureToSize, WidePictureLosesItsSidesAndFillsTheCanvas)
{
    // 2000 x 1000 onto 1200 x 800: 250 columns cut each side.
    const QImage fitted = FitPictureToSize(bandedPicture(2000, 1000, 240, true), QSize(1200, 800));
    ASSERT_EQ(fitted.size(), QSize(1200, 800));
    for (const QPoint p : {QPoint(0, 0), QPoint(1199, 0), QPoint(0, 799), QPoint(1199, 799), QPoint(600, 400)})
        EXPECT_EQ(QColor(fitted.pixel(p)), QColor(0, 200, 0)) << p.x() << "," << p.y();
}

TEST(FitPictureToSize, TallPictureLosesTopAndBottomAndFillsTheCanvas)
{
    // 1200 x 1200 onto 1200 x 800: 200 rows cut top and bottom.
    const QImage fitted = FitPictureToSize(bandedPicture(1200, 1200, 190, false), QSize(1200, 800));
    ASSERT_EQ(fitted.size(), QSize(1200, 800));
    for (const QPoint p : {QPoint(0, 0), QPoint(1199, 0), QPoint(0, 799), QPoint(1199, 799)})
        EXPECT_EQ(QColor(fitted.pixel(p)), QColor(0, 200, 0)) << p.x() << "," << p.y();
}

TEST(FitPictureToSize, SmallPictureIsScaledUpWithoutBars)
{
    QImage small(10, 10, QImage::Format_RGB32);
    small.fill(QColor(10, 20, 30));
    const QImage fitted = FitPictureToSize(small, QSize(300, 100));
    ASSERT_EQ(fitted.size(), QSize(300, 100));
    EXPECT_EQ(QColor(fitted.pixel(0, 0)), QColor(10, 20, 30));
    EXPECT_EQ(QColor(fitted.pixel(299, 99)), QColor(10, 20, 30));
}

// A picture decoded at a reduced scale is framed as the full picture is: the
// bands the full picture's crop cuts away stay away, and the fit looks the
// same as the full picture's.
TEST(FitReducedPictureToSize, FramesAsTheFullPicture)
{
    struct Case {
        const char* what;
        QImage full;
        int divisor;
        QSize size;
    };
    const Case cases[] = {
        {"wide picture, 1/8", bandedPicture(2000, 1000, 240, true), 8, QSize(120, 80)},
        {"wide picture, 1/2", bandedPicture(2000, 1000, 240, true), 2, QSize(600, 400)},
        {"tall picture, 1/4", bandedPicture(1200, 1200, 190, false), 4, QSize(150, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage reduced = c.full.scaled(c.full.size() / c.divisor, Qt::IgnoreAspectRatio,
                                             Qt::SmoothTransformation);
        const QImage fitted = FitReducedPictureToSize(reduced, c.full.size(), c.size);
        ASSERT_EQ(fitted.size(), c.size);
        const int right = c.size.width() - 1;
        const int bottom = c.size.height() - 1;
        for (const QPoint p : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            EXPECT_EQ(QColor(fitted.pixel(p)), QColor(0, 200, 0)) << p.x() << "," << p.y();
        const PictureDifference d = ComparePictures(fitted, FitPictureToSize(c.full, c.size));
        EXPECT_TRUE(LooksTheSame(d)) << d;
    }
    QImage picture(10, 10, QImage::Format_RGB32);
    EXPECT_TRUE(FitReducedPictureToSize(QImage(), QSize(80, 80), QSize(10, 10)).isNull());
    EXPECT_TRUE(FitReducedPictureToSize(picture, QSize(80, 80), QSize(0, 10)).isNull());
}

TEST(FitPictureToSize, NullPictureOrEmptyCanvasGivesNothing)
{
    EXPECT_TRUE(FitPictureToSize(QImage(), QSize(100, 100)).isNull());
    QImage picture(10, 10, QImage::Format_RGB32);
    EXPECT_TRUE(FitPictureToSize(picture, QSize(0, 100)).isNull());
}

} // namespace
