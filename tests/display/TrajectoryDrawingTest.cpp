/*
 * Checks DrawTrajectories, which paints each visible body's step from LastPos to Pos onto a
 * backdrop image in the trajectory's colour and pen width, and returns the region it changed. Each
 * test fills a sky-coloured image, builds bodies with body(), draws them, then probes or counts
 * pixels and compares them with the returned region. A painted pixel outside that region, or
 * colour where none should be, fails the test.
 */
#include "display/TrajectoryDrawing.h"

#include <QColor>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Differs from every trajectory colour used below, so countColour counts only pixels a trajectory
// painted.
const QColor kSky(0, 0, 40);

QImage sky(int w = 200, int h = 150)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kSky);
    return image;
}

// LastPos is the segment's start and Pos its end; passing visible false exercises the path that
// skips a body.
TPlanet body(TPt from, TPt to, QColor color, int pen, bool visible = true)
{
    TPlanet b;
    b.LastPos = from;
    b.Pos = to;
    b.Traj.Set(color, visible, pen);
    return b;
}

// Counts exact colour matches over the whole image; on a uniform sky this is the number of pixels
// painted in that colour.
int countColour(const QImage& image, const QColor& color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += QColor(image.pixel(x, y)) == color;
    return n;
}

TEST(DrawTrajectories, OnePixelPenDrawsTheSegmentOnTheBodyPixels)
{
    QImage image = sky();
    std::vector<TPlanet> bodies;
    bodies.push_back(body(TPt(20, 30), TPt(60, 30), QColor(255, 0, 255), 1));
    const QRegion changed = DrawTrajectories(image, bodies);
    for (int x = 20; x <= 60; ++x)
        EXPECT_EQ(QColor(image.pixel(x, 30)), QColor(255, 0, 255)) << x;
    EXPECT_EQ(QColor(image.pixel(40, 29)), kSky);
    EXPECT_EQ(QColor(image.pixel(40, 31)), kSky);
    // Both end points are painted and no neighbours are touched: 60 - 20 + 1 = 41 pixels.
    EXPECT_EQ(countColour(image, QColor(255, 0, 255)), 41);
    // The region may be larger than the segment but must cover all of it; the subtraction leaves
    // nothing only if every painted pixel is included.
    EXPECT_TRUE(QRegion(20, 30, 41, 1).subtracted(changed).isEmpty());
    EXPECT_FALSE(changed.contains(QPoint(100, 100)));
}

TEST(DrawTrajectories, WidePenIsCentredOnThePath)
{
    QImage image = sky();
    std::vector<TPlanet> bodies;
    bodies.push_back(body(TPt(50, 20), TPt(50, 120), QColor(255, 255, 0), 5));
    DrawTrajectories(image, bodies);
    // A five-pixel pen covers columns 48 to 52 beside the path.
    for (int x = 48; x <= 52; ++x)
        EXPECT_EQ(QColor(image.pixel(x, 70)), QColor(255, 255, 0)) << x;
    EXPECT_EQ(QColor(image.pixel(46, 70)), kSky);
    EXPECT_EQ(QColor(image.pixel(54, 70)), kSky);
    // Round ends reach beyond the end points, square corners do not.
    EXPECT_EQ(QColor(image.pixel(50, 18)), QColor(255, 255, 0));
    // The round cap of radius 2.5 at (50, 20) reaches (50, 18), while (47, 17) lies sqrt(18),
    // about 4.24, from the end point.
    EXPECT_EQ(QColor(image.pixel(47, 17)), kSky);
}

TEST(DrawTrajectories, InvisibleTrajectoryDrawsNothingWhileOthersDraw)
{
    QImage image = sky();
    std::vector<TPlanet> bodies;
    bodies.push_back(body(TPt(10, 10), TPt(100, 100), QColor(255, 0, 0), 3, false));
    bodies.push_back(body(TPt(10, 100), TPt(100, 100), QColor(0, 255, 255), 1));
    DrawTrajectories(image, bodies);
    EXPECT_EQ(countColour(image, QColor(255, 0, 0)), 0);
    // Only the visible segment from x 10 to 100 at y 100 paints: 91 pixels.
    EXPECT_EQ(countColour(image, QColor(0, 255, 255)), 91);
}

TEST(DrawTrajectories, CoincidentEndsDrawADot)
{
    QImage image = sky();
    std::vector<TPlanet> bodies;
    bodies.push_back(body(TPt(70, 70), TPt(70, 70), QColor(0, 255, 255), 1));
    DrawTrajectories(image, bodies);
    EXPECT_EQ(QColor(image.pixel(70, 70)), QColor(0, 255, 255));
    // A zero-length segment still paints exactly one pixel.
    EXPECT_EQ(countColour(image, QColor(0, 255, 255)), 1);
}

TEST(DrawTrajectories, NothingChangesWhenNothingIsVisible)
{
    QImage image = sky();
    const QImage before = image.copy();
    std::vector<TPlanet> bodies;
    bodies.push_back(body(TPt(10, 10), TPt(50, 50), QColor(255, 0, 0), 2, false));
    // Far outside the surface.
    bodies.push_back(body(TPt(-5000, -5000), TPt(-4000, -4500), QColor(0, 255, 0), 2));
    // Neither body touches the image, so the region is empty and the image is bit for bit
    // unchanged.
    EXPECT_TRUE(DrawTrajectories(image, bodies).isEmpty());
    EXPECT_EQ(image, before);
}

TEST(DrawTrajectories, PenBelowOneDrawsAsOne)
{
    QImage image = sky();
    std::vector<TPlanet> bodies;
    bodies.push_back(body(TPt(20, 50), TPt(29, 50), QColor(255, 0, 255), 0));
    DrawTrajectories(image, bodies);
    // Pen width 0 draws as width 1: x 20 to 29 gives 10 pixels.
    EXPECT_EQ(countColour(image, QColor(255, 0, 255)), 10);
}

TEST(DrawTrajectories, SegmentLeavingTheSurfaceIsClipped)
{
    QImage image = sky();
    std::vector<TPlanet> bodies;
    // An end point at the largest int checks that drawing clips rather than overflows, and that
    // the region stays inside the image rectangle.
    bodies.push_back(body(TPt(100, 75), TPt(2147483647, 75), QColor(255, 0, 255), 1));
    const QRegion changed = DrawTrajectories(image, bodies);
    EXPECT_EQ(QColor(image.pixel(199, 75)), QColor(255, 0, 255));
    EXPECT_TRUE(image.rect().contains(changed.boundingRect()));
}

// Short segments in opposite corners change two small patches, not the
// stretch of sky between them.
TEST(DrawTrajectories, SegmentsFarApartChangeOnlyTheirOwnPatches)
{
    QImage image = sky(1920, 1080);
    std::vector<TPlanet> bodies;
    bodies.push_back(body(TPt(10, 10), TPt(12, 11), QColor(255, 0, 255), 2));
    bodies.push_back(body(TPt(1900, 1070), TPt(1902, 1069), QColor(255, 255, 0), 2));
    const QRegion changed = DrawTrajectories(image, bodies);
    qint64 area = 0;
    for (const QRect& r : changed)
        area += qint64(r.width()) * r.height();
    // The summed area of the region's rectangles must stay within two 10 by 10 patches. One box
    // bounding both segments would cover nearly the whole 1920 by 1080 image.
    EXPECT_LE(area, 2 * 10 * 10);
    EXPECT_TRUE(changed.contains(QPoint(11, 10)));
    EXPECT_TRUE(changed.contains(QPoint(1901, 1070)));
    // Every non-sky pixel must lie in the region, so repainting only that region shows every
    // stroke.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (QColor(image.pixel(x, y)) != kSky) {
                ASSERT_TRUE(changed.contains(QPoint(x, y))) << x << "," << y;
            }
        }
    }
}

TEST(DrawTrajectories, NoBackdropNoDrawing)
{
    // A null QImage has no pixels, so nothing is drawn and the region is empty.
    QImage none;
    std::vector<TPlanet> bodies;
    bodies.push_back(body(TPt(1, 1), TPt(5, 5), QColor(255, 0, 0), 1));
    EXPECT_TRUE(DrawTrajectories(none, bodies).isEmpty());
}

} // namespace
