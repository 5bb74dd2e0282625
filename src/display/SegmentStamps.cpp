#include "display/SegmentStamps.h"

#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>

namespace {

// Longer segments are rare (a body crossing the sky in one step) and each
// would be a stamp of its own.
constexpr int kLongestKeptStep = 64;
constexpr int kWidestKeptPen = 64;
// A bound on the memory kept: a run repeats a few hundred shapes at most,
// so going past it means the shapes keep changing and those kept are of little use.
constexpr std::size_t kMostStamps = 4096;

std::uint64_t KeyOf(int dx, int dy, int width)
{
    return (static_cast<std::uint64_t>(dx + kLongestKeptStep) << 32)
        | (static_cast<std::uint64_t>(dy + kLongestKeptStep) << 16) | static_cast<std::uint64_t>(width);
}

SegmentStamp TakeStamp(int dx, int dy, int width)
{
    const QRect box = SegmentBounds(QPoint(0, 0), QPoint(dx, dy), width).toAlignedRect();
    QImage scratch(box.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    const QPoint from = -box.topLeft();
    {
        QPainter painter(&scratch);
        StrokeSegment(painter, from, from + QPoint(dx, dy), Qt::white, width);
    }
    SegmentStamp stamp;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        int x = 0;
        while (x < scratch.width()) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < scratch.width() && qAlpha(row[x]) != 0)
                ++x;
            stamp.spans.push_back({y - from.y(), start - from.x(), x - from.x()});
            stamp.box |= QRect(start - from.x(), y - from.y(), x - start, 1);
        }
    }
    return stamp;
}

bool WritableAs32BitRgb(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QRectF SegmentBounds(QPoint from, QPoint to, int width)
{
    // Half the pen each side, and room for the round ends' rasterisation.
    const double reach = width / 2.0 + 2.0;
    return QRectF(QPointF(from), QPointF(to)).normalized().adjusted(-reach, -reach, reach, reach);
}

void StrokeSegment(QPainter& painter, QPoint from, QPoint to, const QColor& color, int width)
{
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (from == to)
        painter.drawPoint(QPointF(from));
    else
        painter.drawLine(QLineF(from, to));
}

const SegmentStamp* SegmentStamps::Stamp(std::int64_t dx, std::int64_t dy, int width)
{
    if (std::abs(dx) > kLongestKeptStep || std::abs(dy) > kLongestKeptStep || width < 1 || width > kWidestKeptPen)
        return nullptr;
    const int x = static_cast<int>(dx);
    const int y = static_cast<int>(dy);
    const std::uint64_t key = KeyOf(x, y, width);
    if (const auto found = m_stamps.find(key); found != m_stamps.end())
        return &found->second;
    if (m_stamps.size() >= kMostStamps)
        m_stamps.clear();
    return &m_stamps.emplace(key, TakeStamp(x, y, width)).first->second;
}

bool SegmentStamps::Lay(QImage& image, QPoint from, const SegmentStamp& stamp, const QColor& color)
{
    // Only a colour held in whole 8-bit channels is written by the painter
    // as exactly its own value.
    if (color.alpha() != 255 || color != QColor::fromRgba(color.rgba()) || !WritableAs32BitRgb(image.format()))
        return false;
    if (!image.rect().contains(stamp.box.translated(from)))
        return false;
    const QRgb pixel = color.rgba();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const SegmentStamp::Span& span : stamp.spans) {
        auto* row = reinterpret_cast<QRgb*>(bits + (from.y() + span.dy) * stride);
        std::fill(row + from.x() + span.x0, row + from.x() + span.x1, pixel);
    }
    return true;
}
