#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>

#include <cstdint>
#include <unordered_map>
#include <vector>

class QPainter;

// Strokes one trajectory segment with the trajectory pen (round ends and
// joins) on an active painter; a segment whose ends coincide is a dot.
void StrokeSegment(QPainter& painter, QPoint from, QPoint to, const QColor& color, int width);

// A rectangle holding every pixel StrokeSegment may cover for that segment.
QRectF SegmentBounds(QPoint from, QPoint to, int width);

// The pixels StrokeSegment covers for one segment, relative to its start:
// a row of pixels per span.
struct SegmentStamp {
    struct Span {
        std::int32_t dy;
        std::int32_t x0;
        std::int32_t x1; // past the last pixel
    };
    QRect box; // every span lies inside
    std::vector<Span> spans;
};

// Segment shapes stroked once and laid down again wherever they recur. A run
// draws a few pixels of trajectory for every body every millisecond, and
// stroking a wide round-ended pen through the painter costs many times more
// than writing the pixels it covers. Positions are whole pixels and the pen
// is not antialiased, so a segment's pixels only depend on its direction,
// length and width: the stamp, taken from the painter's own stroke, moved
// to the segment's start gives the same pixels.
class SegmentStamps {
public:
    // The stamp for a segment going dx, dy with a pen of the given width, or
    // null when such a segment is too long to be worth keeping.
    const SegmentStamp* Stamp(std::int64_t dx, std::int64_t dy, int width);

    // Lays the stamp in color at from on image, as StrokeSegment would draw
    // it, and returns true; returns false, changing nothing, where the stamp
    // cannot stand in for the painter: a colour that is not opaque, a picture
    // format other than 32-bit RGB, or a stamp that would leave the image.
    static bool Lay(QImage& image, QPoint from, const SegmentStamp& stamp, const QColor& color);

    std::size_t Size() const { return m_stamps.size(); }

private:
    std::unordered_map<std::uint64_t, SegmentStamp> m_stamps;
};
