#include "display/SegmentStamps.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

QImage Sky(QImage::Format format = QImage::Format_RGB32)
{
    QImage image(1920, 1080, format);
    image.fill(QColor(0, 0, 40));
    return image;
}

class SegmentStampsMatchThePainter : public testing::TestWithParam<int> {};

// Segments of every direction and length up to the longest kept, all over
// the sky, laid as stamps and stroked by the painter: the same pixels.
TEST_P(SegmentStampsMatchThePainter, AtEveryPlaceAndDirection)
{
    const int width = GetParam();
    std::mt19937 random(static_cast<unsigned>(width));
    // Far enough from the edges for the longest segment and its round ends.
    const int margin = 64 + width;
    std::uniform_int_distribution<int> x(margin, 1919 - margin);
    std::uniform_int_distribution<int> y(margin, 1079 - margin);
    std::uniform_int_distribution<int> step(-64, 64);
    std::uniform_int_distribution<int> channel(0, 255);
    QImage stroked = Sky();
    QImage laid = Sky();
    SegmentStamps stamps;
    QPainter painter(&stroked);
    for (int i = 0; i < 600; ++i) {
        const QPoint from(x(random), y(random));
        // Short steps most of the time, as in a run.
        const QPoint to = from + (i % 3 == 0 ? QPoint(step(random), step(random)) : QPoint(step(random) / 16, step(random) / 16));
        const QColor color(channel(random), channel(random), channel(random));
        StrokeSegment(painter, from, to, color, width);
        const SegmentStamp* stamp = stamps.Stamp(to.x() - from.x(), to.y() - from.y(), width);
        ASSERT_NE(stamp, nullptr);
        ASSERT_TRUE(SegmentStamps::Lay(laid, from, *stamp, color)) << from.x() << "," << from.y();
    }
    painter.end();
    EXPECT_EQ(stroked, laid);
}

INSTANTIATE_TEST_SUITE_P(PenWidths, SegmentStampsMatchThePainter, testing::Values(1, 2, 3, 4, 5, 8, 13, 64),
                         [](const testing::TestParamInfo<int>& info) { return "Pen" + std::to_string(info.param); });

TEST(SegmentStamps, SameShapeIsKeptOnce)
{
    SegmentStamps stamps;
    const SegmentStamp* first = stamps.Stamp(3, -2, 2);
    EXPECT_EQ(stamps.Stamp(3, -2, 2), first);
    EXPECT_NE(stamps.Stamp(3, -2, 3), first);
    EXPECT_EQ(stamps.Size(), 2u);
    EXPECT_EQ(stamps.Stamp(65, 0, 2), nullptr);
    EXPECT_EQ(stamps.Stamp(0, -65, 2), nullptr);
    EXPECT_EQ(stamps.Stamp(std::int64_t{1} << 40, 0, 2), nullptr);
}

// Where a stamp cannot give the painter's pixels it changes nothing and
// says so, leaving the segment to the painter.
TEST(SegmentStamps, LayRefusesWhatOnlyThePainterDrawsRight)
{
    SegmentStamps stamps;
    const SegmentStamp& stamp = *stamps.Stamp(5, 5, 3);
    struct Case {
        const char* what;
        QImage::Format format;
        QPoint from;
        QColor color;
    };
    const Case cases[] = {
        {"translucent colour", QImage::Format_RGB32, {100, 100}, QColor(255, 0, 0, 128)},
        {"colour finer than 8 bits", QImage::Format_RGB32, {100, 100}, QColor::fromRgba64(65535, 1000, 0)},
        {"24-bit picture", QImage::Format_RGB888, {100, 100}, QColor(255, 0, 0)},
        {"off the left edge", QImage::Format_RGB32, {0, 100}, QColor(255, 0, 0)},
        {"off the bottom edge", QImage::Format_RGB32, {100, 1077}, QColor(255, 0, 0)},
    };
    for (const Case& c : cases) {
        QImage image = Sky(c.format);
        const QImage before = image.copy();
        EXPECT_FALSE(SegmentStamps::Lay(image, c.from, stamp, c.color)) << c.what;
        EXPECT_EQ(image, before) << c.what;
    }
}

} // namespace
