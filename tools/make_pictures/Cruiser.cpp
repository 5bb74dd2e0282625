/*
 * Draws the cruiser picture. DrawCruiser hands DrawSupersampled a callback that moves the origin
 * to (128, 130), turns the frame by -28 degrees and then paints the parts back to front. All
 * helpers share one QPainter. Each sets the pen and brush it needs before drawing, because
 * whatever the previous helper left would otherwise carry over. All coordinates are in the
 * unturned hull frame, with the nose towards +x.
 */
#include "Canvas.h"
#include "Pictures.h"

#include <QPainterPath>

namespace {

// The cruiser is drawn pointing right along x, centred on the origin, and
// turned to climb across the picture.
QPainterPath Hull()
{
    // The outline is a little uneven top to bottom (y -22 at the stern top, 24 at the bottom). The
    // flat stern at x = -104 lies inside the engine housings, which end at -102.
    QPainterPath hull;
    hull.moveTo(118, 2);
    hull.lineTo(70, -12);
    hull.lineTo(-10, -20);
    hull.lineTo(-88, -22);
    hull.lineTo(-104, -16);
    hull.lineTo(-104, 16);
    hull.lineTo(-88, 24);
    hull.lineTo(-10, 22);
    hull.lineTo(70, 14);
    hull.closeSubpath();
    return hull;
}

void DrawEngines(QPainter& p)
{
    // For each of the three engines the wide glow goes down first and the small bright core over
    // it. The housing rectangle comes last, so the nozzle sits on top of its own light.
    for (double y : {-11.0, 0.0, 11.0}) {
        Glow(p, QPointF(-112, y), 20, QColor(110, 190, 255, 230));
        Glow(p, QPointF(-108, y), 7, QColor(235, 250, 255, 255));
        p.setPen(QPen(QColor(30, 32, 38), 0.7));
        // The Metal gradient runs over the housing's own height, y - 5 to y + 5, so every engine
        // gets the same shading.
        p.setBrush(Metal(QPointF(0, y - 5), QPointF(0, y + 5), QColor(90, 94, 104)));
        p.drawRect(QRectF(-110, y - 4.5, 8, 9));
    }
}

void DrawWings(QPainter& p)
{
    QPainterPath wing;
    wing.moveTo(-20, 18);
    wing.lineTo(-70, 46);
    wing.lineTo(-92, 46);
    wing.lineTo(-78, 20);
    wing.closeSubpath();
    p.setPen(QPen(QColor(30, 34, 42), 0.8));
    // There is only one wing, on the +y side of the hull, and it is drawn after the hull so it
    // overlaps the lower edge.
    p.setBrush(Metal(QPointF(0, 18), QPointF(0, 46), QColor(112, 120, 134)));
    p.drawPath(wing);
    p.setPen(QPen(QColor(190, 50, 45), 2.2));
    p.drawLine(QPointF(-68, 42), QPointF(-86, 42));
}

void DrawSuperstructure(QPainter& p)
{
    QPainterPath tower;
    tower.moveTo(-30, -20);
    tower.lineTo(-38, -34);
    tower.lineTo(-70, -36);
    tower.lineTo(-76, -22);
    tower.closeSubpath();
    p.setPen(QPen(QColor(30, 34, 42), 0.8));
    p.setBrush(Metal(QPointF(0, -36), QPointF(0, -20), QColor(150, 156, 168)));
    p.drawPath(tower);
    // Bridge windows.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 220, 255));
    p.drawRect(QRectF(-66, -33, 26, 3));
    // Antenna mast.
    p.setPen(QPen(QColor(170, 176, 188), 1));
    p.drawLine(QPointF(-56, -36), QPointF(-58, -50));
    Glow(p, QPointF(-58, -50), 4, QColor(255, 80, 60, 240));
}

void DrawHullDetail(QPainter& p)
{
    p.setPen(QPen(QColor(60, 66, 78, 180), 0.6));
    // The five seams and the centre line use a half-transparent pen so they read as panel lines on
    // the metal, not outlines.
    for (double x : {-80.0, -50.0, -20.0, 10.0, 40.0})
        p.drawLine(QPointF(x, -19), QPointF(x, 21));
    p.drawLine(QPointF(-100, 0), QPointF(100, 0));
    // Red band and a row of lit ports.
    p.setPen(QPen(QColor(185, 45, 40), 2.6));
    p.drawLine(QPointF(30, -12.5), QPointF(70, -8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 226, 150));
    // Ports go every 7 units from -92 to 55, which makes 22 of them. Ahead of x = -10 each one
    // rises by 0.05 per unit, so the row follows the narrowing hull: at x = 55, y = 8 - 0.05 * 65
    // = 4.75.
    for (double x = -92; x < 60; x += 7)
        p.drawEllipse(QPointF(x, 8 + (x > -10 ? (x + 10) * -0.05 : 0)), 1.0, 1.0);
    // Forward sensor dish.
    p.setBrush(Metal(QPointF(86, -6), QPointF(86, 6), QColor(190, 194, 204)));
    p.setPen(QPen(QColor(30, 34, 42), 0.6));
    p.drawEllipse(QPointF(88, 2), 5, 5);
}

} // namespace

QImage DrawCruiser()
{
    return DrawSupersampled(256, 256, [](QPainter& p) {
        // Translation comes before rotation, so the turn happens about picture point (128, 130).
        // In Qt's y-down frame a negative angle turns the nose up and to the right.
        p.translate(128, 130);
        p.rotate(-28);
        DrawEngines(p);
        // These are set here rather than in a helper, because DrawEngines has just left its
        // housing pen and brush on the painter.
        p.setPen(QPen(QColor(28, 32, 40), 0.9));
        p.setBrush(Metal(QPointF(0, -22), QPointF(0, 24), QColor(128, 136, 150)));
        p.drawPath(Hull());
        // Detail goes on the hull, the tower sits across the hull's top edge, and the wing is last
        // so it covers the hull beneath it.
        DrawHullDetail(p);
        DrawSuperstructure(p);
        DrawWings(p);
    });
}
