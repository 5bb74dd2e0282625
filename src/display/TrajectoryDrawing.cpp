#include "display/TrajectoryDrawing.h"

#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>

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
        if (!painter.isActive())
            painter.begin(&backdrop);
        painter.setPen(QPen(body.Traj.AColor, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (from == to)
            painter.drawPoint(from);
        else
            painter.drawLine(QLineF(from, to));
        changed.push_back(bounds.intersected(area).toAlignedRect());
    }
}
