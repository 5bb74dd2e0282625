#include "display/TrajectoryDrawing.h"

#include "display/SegmentStamps.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kLargestPenWidth = 64;

} // namespace

int UsablePenWidth(int penSize)
{
    return std::clamp(penSize, 1, kLargestPenWidth);
}

QRegion DrawTrajectories(QImage& backdrop, const std::vector<TPlanet>& bodies)
{
    std::vector<QRect> rects;
    DrawTrajectories(backdrop, bodies, rects);
    QRegion changed;
    for (const QRect& r : rects)
        changed += r;
    return changed;
}

void DrawTrajectories(QImage& backdrop, const std::vector<TPlanet>& bodies, std::vector<QRect>& changed)
{
    if (backdrop.isNull())
        return;
    // The painter may be used from one thread at a time only; so may the stamps.
    thread_local SegmentStamps stamps;
    const QRectF area(backdrop.rect());
    QPainter painter;
    for (const TPlanet& body : bodies) {
        if (!body.Traj.Visible)
            continue;
        const int width = UsablePenWidth(body.Traj.PenSize);
        const QPointF from(body.LastPos.x, body.LastPos.y);
        const QPointF to(body.Pos.x, body.Pos.y);
        const double reach = width / 2.0 + 2.0;
        const QRectF bounds = QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach);
        if (!bounds.intersects(area))
            continue;
        const QPoint start(body.LastPos.x, body.LastPos.y);
        const QPoint end(body.Pos.x, body.Pos.y);
        const std::int64_t dx = std::int64_t{body.Pos.x} - body.LastPos.x;
        const std::int64_t dy = std::int64_t{body.Pos.y} - body.LastPos.y;
        const SegmentStamp* stamp = SegmentStamps::Kept(dx, dy) ? stamps.Stamp(static_cast<int>(dx), static_cast<int>(dy), width) : nullptr;
        if (!stamp || !SegmentStamps::Lay(backdrop, start, *stamp, body.Traj.AColor)) {
            if (!painter.isActive())
                painter.begin(&backdrop);
            StrokeSegment(painter, start, end, body.Traj.AColor, width);
        }
        changed.push_back(bounds.intersected(area).toAlignedRect());
    }
}
