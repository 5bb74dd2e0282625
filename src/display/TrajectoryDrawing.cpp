/*
 * Draws each visible body's latest segment onto the backdrop. It uses a cached stamp from a
 * per-thread SegmentStamps and strokes with a QPainter only when no stamp is had or laying it
 * fails. It also records each segment's rectangle, clipped to the image.
 */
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
    // Clamps into 1..64: 0 draws as 1 and 100 draws as 64.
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
    // A null image gets nothing drawn and nothing appended.
    if (backdrop.isNull())
        return;
    // One set of stamps per thread, like the painters that take them.
    thread_local SegmentStamps stamps;
    const QRectF area(backdrop.rect());
    QPainter painter;
    for (const TPlanet& body : bodies) {
        if (!body.Traj.Visible)
            continue;
        const int width = UsablePenWidth(body.Traj.PenSize);
        const QPoint start(body.LastPos.x, body.LastPos.y);
        const QPoint end(body.Pos.x, body.Pos.y);
        const QRectF bounds = SegmentBounds(start, end, width);
        // A segment wholly outside the image is skipped and adds no rectangle.
        if (!bounds.intersects(area))
            continue;
        // The differences are taken in 64 bits, so two far-apart coordinates cannot overflow.
        const SegmentStamp* stamp = stamps.Stamp(std::int64_t{body.Pos.x} - body.LastPos.x,
                                                 std::int64_t{body.Pos.y} - body.LastPos.y, width);
        if (!stamp || !SegmentStamps::Lay(backdrop, start, *stamp, body.Traj.AColor)) {
            // The painter is begun only at the first fallback, so a step laid wholly from stamps
            // never opens one; it ends when it leaves scope.
            if (!painter.isActive())
                painter.begin(&backdrop);
            StrokeSegment(painter, start, end, body.Traj.AColor, width);
        }
        changed.push_back(bounds.intersected(area).toAlignedRect());
    }
}
