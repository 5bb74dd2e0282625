/*
 * Checks PictureFootprint, which gives the region of a picture's visible pixels. Every pixel with
 * non-zero alpha must lie in the region. A sparse picture gets bands covering well under its whole
 * square, while a picture whose bands would save little gets the whole rectangle. Transparent and
 * null pictures give an empty region.
 */
#include "display/PictureFootprint.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage Transparent(int side)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

double Area(const QRegion& region)
{
    double area = 0.0;
    // QRegion's rectangles do not overlap, so their areas add up to the region's area.
    for (const QRect& r : region)
        area += static_cast<double>(r.width()) * r.height();
    return area;
}

// A thin craft across a mostly empty square: a few bands hold every pixel
// that shows, and leave out most of the square.
TEST(PictureFootprint, HoldsEveryVisiblePixelOfASparsePicture)
{
    QImage picture = Transparent(256);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(200, 200, 200, 255));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(20, 110, 220, 36));
        painter.fillRect(QRect(60, 40, 3, 3), QColor(255, 0, 0, 1)); // nearly invisible, still shows
    }
    const QRegion footprint = PictureFootprint(picture);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) != 0) {
                ASSERT_TRUE(footprint.contains(QPoint(x, y))) << x << "," << y;
            }
        }
    }
    // Less than half of the 256 x 256 square is covered, and the middle of the top and bottom rows
    // is left out.
    EXPECT_LT(Area(footprint), 0.5 * 256 * 256);
    EXPECT_FALSE(footprint.contains(QPoint(128, 0)));
    EXPECT_FALSE(footprint.contains(QPoint(128, 255)));
}

TEST(PictureFootprint, WholePictureWhereBandsWouldSaveLittle)
{
    QImage disc = Transparent(64);
    {
        QPainter painter(&disc);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRect(0, 0, 64, 64));
    }
    QImage opaque(64, 64, QImage::Format_RGB32);
    opaque.fill(Qt::blue);
    // A filled disc leaves only its corners transparent, so the whole square comes back; an RGB32
    // picture has no alpha and is visible everywhere.
    EXPECT_EQ(PictureFootprint(disc), QRegion(0, 0, 64, 64));
    EXPECT_EQ(PictureFootprint(opaque), QRegion(0, 0, 64, 64));
    EXPECT_TRUE(PictureFootprint(Transparent(64)).isEmpty());
    EXPECT_TRUE(PictureFootprint(QImage()).isEmpty());
}

} // namespace
