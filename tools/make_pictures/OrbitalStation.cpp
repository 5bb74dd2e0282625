/*
 * Draws the orbital station: a wheel seen at a slant as a 112 by 46 ellipse round kCentre, with a
 * mast and hub through the middle. The wheel and spokes are split by the sign of sin(angle). In
 * y-down picture space a positive sine lies below the centre, which is the near half.
 * DrawOrbitalStation paints the far ring half, far spokes, hub, near spokes and near ring half in
 * that order, so the hub shows through the wheel. All helpers share kCentre, the ring radii and
 * OnRing.
 */
#include "Canvas.h"
#include "Pictures.h"

#include <QPainterPath>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
const QPointF kCentre(128, 134);
constexpr double kRingX = 112, kRingY = 46, kRingWidth = 15;

// At scale 1 this is a point on the outer ellipse; smaller scales shrink both radii alike. Angle 0
// at scale 1 gives (240, 134).
QPointF OnRing(double angle, double scale)
{
    return kCentre + QPointF(std::cos(angle) * kRingX * scale, std::sin(angle) * kRingY * scale);
}

// One half of the wheel (the far half has sin < 0), with its window lights.
void DrawRingHalf(QPainter& p, bool nearHalf)
{
    // inner = 1 - 15/112 ≈ 0.866, so the hole is about 97 by 39.8. The band is 15 wide at the
    // sides but only about 6.2 at the top and bottom, as a slanted ring should look.
    const double inner = 1 - kRingWidth / kRingX;
    QPainterPath ring;
    ring.addEllipse(kCentre, kRingX, kRingY);
    QPainterPath hole;
    hole.addEllipse(kCentre, kRingX * inner, kRingY * inner);
    QPainterPath half;
    // The split runs along the centre line. The near rectangle reaches y = 262, past the picture,
    // so nothing below is cut off.
    const QRectF clip = nearHalf ? QRectF(0, kCentre.y(), 256, 128) : QRectF(0, 0, 256, kCentre.y());
    half.addRect(clip);
    const QPainterPath shape = ring.subtracted(hole).intersected(half);

    p.setPen(QPen(QColor(40, 44, 52), 0.8));
    // The near half gets the lighter base colour, so it reads as closer and better lit.
    p.setBrush(Metal(QPointF(0, kCentre.y() - kRingY), QPointF(0, kCentre.y() + kRingY),
                     nearHalf ? QColor(150, 156, 166) : QColor(104, 110, 122)));
    p.drawPath(shape);

    // Segment joints and lit windows.
    for (int i = 0; i < 28; ++i) {
        // 28 joints, one every 2π/28 ≈ 12.9 degrees. Only joints whose sine matches the requested
        // half are drawn here.
        const double a = 2 * kPi * i / 28;
        if ((std::sin(a) > 0) != nearHalf)
            continue;
        p.setPen(QPen(QColor(50, 54, 62, 200), 0.6));
        p.drawLine(OnRing(a, inner), OnRing(a, 1));
        // The window sits half a segment past its joint, on the ring's mid-line (scale ≈ 0.933).
        // It is skipped when that half-step crosses into the other half, so each window is drawn
        // exactly once.
        const double aw = a + kPi / 28;
        if ((std::sin(aw) > 0) == nearHalf) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 220, 140, nearHalf ? 235 : 150));
            p.drawEllipse(OnRing(aw, 1 - kRingWidth / kRingX / 2), 1.1, 1.1);
        }
    }
}

void DrawSpokes(QPainter& p, bool nearHalf)
{
    for (int i = 0; i < 4; ++i) {
        // Spokes at 45, 135, 225 and 315 degrees: the first two have a positive sine and are near,
        // the other two far.
        const double a = kPi / 4 + i * kPi / 2;
        if ((std::sin(a) > 0) != nearHalf)
            continue;
        // Ending at 0.9, between the inner edge (≈ 0.866) and the outer rim, makes the spoke meet
        // the ring band rather than stop short in the hole.
        const QPointF end = OnRing(a, 0.9);
        p.setPen(QPen(QColor(70, 74, 84), 4.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(kCentre, end);
        p.setPen(QPen(QColor(170, 176, 186), 1.6, Qt::SolidLine, Qt::FlatCap));
        // A thinner light line, one unit above the dark 4.2-wide stroke, gives each spoke a lit
        // top edge.
        p.drawLine(kCentre + QPointF(0, -1), end + QPointF(0, -1));
    }
}

void DrawSolarWing(QPainter& p, double x0, double x1, double y)
{
    // min and fabs normalise the span, so x0 may be greater than x1. The panel is 18 tall, centred
    // on y.
    const QRectF panel(std::min(x0, x1), y - 9, std::fabs(x1 - x0), 18);
    QLinearGradient g(panel.topLeft(), panel.bottomRight());
    g.setColorAt(0, QColor(60, 110, 200));
    g.setColorAt(0.5, QColor(24, 46, 110));
    g.setColorAt(1, QColor(14, 26, 70));
    p.setPen(QPen(QColor(150, 160, 180), 0.8));
    p.setBrush(g);
    p.drawRect(panel);
    p.setPen(QPen(QColor(120, 150, 210, 150), 0.4));
    // Cell lines go every 4 units, stopping one unit short of the right edge so none lands on the
    // border.
    for (double x = panel.left() + 4; x < panel.right() - 1; x += 4)
        p.drawLine(QPointF(x, panel.top()), QPointF(x, panel.bottom()));
    p.drawLine(QPointF(panel.left(), y), QPointF(panel.right(), y));
}

// The mast runs from y 26 to 216. The two solar wings span 72 .. 118 and 138 .. 184, leaving a gap
// for the 16-wide mast.
void DrawHub(QPainter& p)
{
    // Central mast with the solar arrays on top and a docking port below.
    const QRectF mast(120, 26, 16, 190);
    p.setPen(QPen(QColor(40, 44, 52), 0.8));
    p.setBrush(Metal(mast.topLeft(), mast.topRight(), QColor(140, 146, 156)));
    p.drawRect(mast);
    p.setPen(QPen(QColor(110, 116, 128), 2));
    p.drawLine(QPointF(72, 40), QPointF(184, 40));
    DrawSolarWing(p, 72, 118, 40);
    DrawSolarWing(p, 138, 184, 40);

    // The hub drum.
    const QRectF drum(104, 112, 48, 40);
    p.setPen(QPen(QColor(40, 44, 52), 0.8));
    p.setBrush(Metal(drum.topLeft(), drum.topRight(), QColor(176, 180, 188)));
    p.drawRect(drum);
    p.setBrush(QColor(196, 200, 208));
    // An ellipse 14 tall centred on the drum's top edge makes the flat rectangle read as a
    // cylinder.
    p.drawEllipse(QRectF(drum.left(), drum.top() - 7, drum.width(), 14));
    p.setBrush(Metal(drum.bottomLeft(), drum.bottomRight(), QColor(130, 134, 142)));
    // Qt measures these angles in sixteenths of a degree. Starting at 180 and sweeping 180 covers
    // the lower half of the ellipse, the drum's rounded bottom.
    p.drawChord(QRectF(drum.left(), drum.bottom() - 7, drum.width(), 14), 180 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 226, 150));
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(110 + i * 8, 128, 4, 3));

    // Docking port and its beacons.
    p.setPen(QPen(QColor(40, 44, 52), 0.8));
    p.setBrush(Metal(QPointF(116, 0), QPointF(140, 0), QColor(120, 124, 132)));
    p.drawRect(QRectF(116, 212, 24, 10));
    // The red and green beacons sit on the outer ends of the solar wings and the white one on the
    // mast top.
    Glow(p, QPointF(80, 40), 6, QColor(255, 60, 50, 230));
    Glow(p, QPointF(176, 40), 6, QColor(60, 255, 120, 230));
    Glow(p, QPointF(128, 24), 5, QColor(255, 255, 255, 240));
}

} // namespace

QImage DrawOrbitalStation()
{
    return DrawSupersampled(256, 256, [](QPainter& p) {
        DrawRingHalf(p, false);
        DrawSpokes(p, false);
        DrawHub(p);
        DrawSpokes(p, true);
        DrawRingHalf(p, true);
    });
}
