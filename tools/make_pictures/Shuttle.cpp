/*
 * Draws the shuttle seen from above, with its nose to the right after moving the origin to (130,
 * 128). DrawShuttle paints the wings, then the fuselage over their roots, then the engines and
 * fin. Each helper sets its own pen and brush on the shared painter. All coordinates are symmetric
 * about y = 0.
 */
#include "Canvas.h"
#include "Pictures.h"

#include <QPainterPath>
#include <QPolygonF>

namespace {

// The shuttle seen from above, nose to the right.
void DrawWings(QPainter& p)
{
    QPainterPath wings;
    // Leading edges run from (40, ±12) back to (-40, ±72). The tips reach ±76, and the straight
    // trailing edge is at x = -86.
    wings.moveTo(40, -12);
    wings.lineTo(-40, -72);
    wings.lineTo(-78, -76);
    wings.lineTo(-86, -16);
    wings.lineTo(-86, 16);
    wings.lineTo(-78, 76);
    wings.lineTo(-40, 72);
    wings.lineTo(40, 12);
    wings.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 44), 0.8));
    p.setBrush(Metal(QPointF(0, -76), QPointF(0, 76), QColor(228, 230, 234)));
    p.drawPath(wings);

    // Dark heat-shield edges and elevons.
    p.setPen(QPen(QColor(34, 34, 38), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(38, -13), QPointF(-40, -71));
    p.drawLine(QPointF(38, 13), QPointF(-40, 71));
    // Thin lines mark each elevon: a hinge line plus a short closing stroke to the trailing edge
    // at y = ±20.
    p.setPen(QPen(QColor(120, 122, 128), 0.7));
    p.drawLine(QPointF(-72, -70), QPointF(-78, -20));
    p.drawLine(QPointF(-72, 70), QPointF(-78, 20));
    p.drawLine(QPointF(-78, -20), QPointF(-86, -20));
    p.drawLine(QPointF(-78, 20), QPointF(-86, 20));
}

void DrawFuselage(QPainter& p)
{
    QPainterPath body;
    body.moveTo(118, 0);
    // The cubic rounds the nose from (118, 0) back to the straight side at (80, -19). The lower
    // side mirrors it back to the start.
    body.cubicTo(116, -12, 100, -19, 80, -19);
    body.lineTo(-92, -19);
    body.lineTo(-92, 19);
    body.lineTo(80, 19);
    body.cubicTo(100, 19, 116, 12, 118, 0);
    p.setPen(QPen(QColor(40, 40, 44), 0.8));
    p.setBrush(Metal(QPointF(0, -19), QPointF(0, 19), QColor(236, 238, 242)));
    p.drawPath(body);

    // Black nose cap and cockpit windows.
    QPainterPath nose;
    nose.moveTo(118, 0);
    // The cap covers only x 104 .. 118, following the same nose curve with its own control points.
    nose.cubicTo(117, -8, 112, -13, 104, -15);
    nose.lineTo(104, 15);
    nose.cubicTo(112, 13, 117, 8, 118, 0);
    p.setBrush(QColor(30, 30, 34));
    p.drawPath(nose);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 30, 44));
    p.drawRoundedRect(QRectF(84, -9, 10, 18), 3, 3);
    p.setBrush(QColor(120, 170, 220, 120));
    // A translucent light patch over the dark canopy is the window glint.
    p.drawRoundedRect(QRectF(86, -7, 4, 6), 1, 1);

    // Cargo bay doors.
    p.setPen(QPen(QColor(140, 142, 150), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-62, -15, 138, 30));
    p.drawLine(QPointF(-62, 0), QPointF(76, 0));
    // Frames fall at x = -40, -17, 6, 29, 52 and 75. That is six lines, the last just inside the
    // bay's end at 76.
    for (double x = -40; x < 76; x += 23)
        p.drawLine(QPointF(x, -15), QPointF(x, 15));
    // Flag-free mission stripe.
    p.setPen(QPen(QColor(40, 110, 200), 2.4));
    p.drawLine(QPointF(60, -17), QPointF(60, 17));
}

void DrawTailAndEngines(QPainter& p)
{
    // The centre engine comes last, so its glow and housing overlap those of the outer two.
    for (double y : {-9.0, 9.0, 0.0}) {
        Glow(p, QPointF(-104, y), 14, QColor(255, 170, 80, 220));
        Glow(p, QPointF(-100, y), 5, QColor(255, 250, 220, 255));
        p.setPen(QPen(QColor(30, 30, 34), 0.6));
        p.setBrush(Metal(QPointF(0, y - 4), QPointF(0, y + 4), QColor(90, 90, 96)));
        p.drawRect(QRectF(-100, y - 3.5, 8, 7));
    }
    // Vertical fin, seen edge-on from above.
    p.setPen(QPen(QColor(40, 40, 44), 0.7));
    p.setBrush(Metal(QPointF(0, -3), QPointF(0, 3), QColor(176, 178, 184)));
    // The fin is a sliver only ±2.6 wide, tapering to a point at x = -54, as a vertical surface
    // looks from directly above.
    p.drawPolygon(QPolygonF{QPointF(-97, -2.6), QPointF(-58, -0.9), QPointF(-54, 0),
                            QPointF(-58, 0.9), QPointF(-97, 2.6)});
}

} // namespace

QImage DrawShuttle()
{
    return DrawSupersampled(256, 256, [](QPainter& p) {
        p.translate(130, 128);
        DrawWings(p);
        DrawFuselage(p);
        DrawTailAndEngines(p);
    });
}
