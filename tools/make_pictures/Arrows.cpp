/*
 * Draws a small shaded triangular arrow picture for a given direction and hover state, through
 * DrawSupersampled.
 */
#include "Canvas.h"
#include "Pictures.h"

#include <QPolygonF>

QImage DrawArrow(ArrowDirection direction, bool pointerOver)
{
    const bool vertical = direction == ArrowDirection::Up || direction == ArrowDirection::Down;
    // Vertical arrows are 12 x 15 and horizontal ones 15 x 12, which is the base box turned by a
    // quarter turn.
    const int width = vertical ? 12 : 15, height = vertical ? 15 : 12;
    return DrawSupersampled(width, height, [&](QPainter& p) {
        // An upward triangle in a 12 x 15 box, turned to the wanted direction.
        QPolygonF triangle{QPointF(6, 3), QPointF(11, 11.5), QPointF(1, 11.5)};
        // Rotates about the image centre, then shifts by half the 12 x 15 base box, so the
        // triangle stays centred whatever the turn.
        p.translate(width / 2.0, height / 2.0);
        const double turn[] = {0, 180, -90, 90};
        // The table is indexed by the numeric value of ArrowDirection.
        p.rotate(turn[int(direction)]);
        p.translate(-6, -7.5);
        const QColor fill = pointerOver ? QColor(38, 62, 112) : QColor(150, 150, 154);
        QLinearGradient g(0, 3, 0, 11.5);
        // Hover uses a dark blue fill with stronger lightening, where the normal state uses grey.
        g.setColorAt(0, fill.lighter(pointerOver ? 150 : 118));
        g.setColorAt(1, fill.darker(pointerOver ? 110 : 118));
        p.setPen(QPen(pointerOver ? QColor(16, 26, 52) : QColor(104, 104, 108), 0.8,
                      Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(g);
        p.drawPolygon(triangle);
    });
}
