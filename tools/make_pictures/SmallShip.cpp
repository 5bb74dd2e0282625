/*
 * Draws a small rocket. In its own frame the nose points to -y at y = -92 and the flame trails to
 * +y. DrawSmallShip moves the origin to (120, 136), turns by 40 degrees (clockwise on screen, so
 * the nose points up and to the right) and enlarges by 1.05. The flame is painted first, then the
 * fins, then the body over the fin roots, so each later part hides the joins of the earlier ones.
 */
#include "Canvas.h"
#include "Pictures.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace {

// A small rocket drawn pointing up from the origin, turned to fly up-right.
void DrawFlame(QPainter& p)
{
    QPainterPath flame;
    // The flame runs from the nozzle at y = 58 to a point at y = 118. Its gradient goes from near
    // white to fully transparent at the tip.
    flame.moveTo(-11, 58);
    flame.cubicTo(-12, 80, -4, 100, 0, 118);
    flame.cubicTo(4, 100, 12, 80, 11, 58);
    flame.closeSubpath();
    QLinearGradient g(0, 58, 0, 118);
    g.setColorAt(0, QColor(255, 255, 230, 255));
    g.setColorAt(0.25, QColor(255, 210, 90, 240));
    g.setColorAt(0.6, QColor(255, 110, 40, 170));
    g.setColorAt(1, QColor(220, 40, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(flame);
    // The glow is centred just below the nozzle, so the body drawn later covers its upper half.
    Glow(p, QPointF(0, 66), 18, QColor(255, 190, 90, 200));
}

void DrawFins(QPainter& p)
{
    // side is -1 or +1 and mirrors the same fin about the x = 0 axis.
    for (int side : {-1, 1}) {
        QPainterPath fin;
        fin.moveTo(side * 20, 8);
        fin.cubicTo(side * 40, 26, side * 44, 46, side * 42, 66);
        fin.lineTo(side * 18, 48);
        fin.closeSubpath();
        p.setPen(QPen(QColor(60, 14, 14), 0.8));
        p.setBrush(Metal(QPointF(side * 18, 0), QPointF(side * 44, 0), QColor(200, 40, 36)));
        p.drawPath(fin);
    }
}

void DrawBody(QPainter& p)
{
    QPainterPath body;
    body.moveTo(0, -92);
    // The body bulges out to x = ±22 near y = 20 and then narrows straight to ±16 at the base.
    body.cubicTo(18, -70, 24, -30, 22, 20);
    body.lineTo(16, 56);
    body.lineTo(-16, 56);
    body.lineTo(-22, 20);
    body.cubicTo(-24, -30, -18, -70, 0, -92);
    p.setPen(QPen(QColor(40, 42, 48), 0.9));
    p.setBrush(Metal(QPointF(-24, 0), QPointF(24, 0), QColor(196, 200, 210)));
    p.drawPath(body);

    // Red nose cone.
    QPainterPath nose;
    nose.moveTo(0, -92);
    nose.cubicTo(10, -80, 15, -66, 17, -54);
    nose.lineTo(-17, -54);
    nose.cubicTo(-15, -66, -10, -80, 0, -92);
    // The cone reuses the body's tip and ends in a flat base at y = -54. Its gradient spans only
    // its own width of ±17.
    p.setBrush(Metal(QPointF(-17, 0), QPointF(17, 0), QColor(206, 44, 38)));
    p.drawPath(nose);

    // Porthole.
    QRadialGradient glass(QPointF(-3, -26), 10);
    glass.setColorAt(0, QColor(190, 230, 255));
    glass.setColorAt(0.5, QColor(60, 130, 200));
    glass.setColorAt(1, QColor(14, 40, 80));
    p.setPen(QPen(QColor(120, 124, 132), 2.6));
    p.setBrush(glass);
    p.drawEllipse(QPointF(0, -22), 9, 9);

    // Bands and the centre fin seen edge-on.
    p.setPen(QPen(QColor(206, 44, 38), 3));
    p.drawLine(QPointF(-21.5, 14), QPointF(21.5, 14));
    p.setPen(QPen(QColor(60, 14, 14), 0.8));
    p.setBrush(Metal(QPointF(-3, 0), QPointF(3, 0), QColor(170, 32, 30)));
    // The middle fin, seen edge-on, widens from ±1.2 at y = 26 to ±3 at y = 66, the same depth as
    // the side fin tips.
    p.drawPolygon(QPolygonF{QPointF(-1.2, 26), QPointF(1.2, 26), QPointF(3, 66), QPointF(-3, 66)});
    p.setBrush(Metal(QPointF(-16, 0), QPointF(16, 0), QColor(80, 82, 90)));
    // This nozzle band spans y 54 .. 60, straddling the body's base at 56.
    p.drawRect(QRectF(-13, 54, 26, 6));
}

} // namespace

QImage DrawSmallShip()
{
    return DrawSupersampled(256, 256, [](QPainter& p) {
        // The order is translate, then rotate, then scale. The scale acts in the turned frame
        // about the new origin, so the rocket grows without drifting.
        p.translate(120, 136);
        p.rotate(40);
        p.scale(1.05, 1.05);
        DrawFlame(p);
        DrawFins(p);
        DrawBody(p);
    });
}
