/*
 * Small painting helpers: drawing supersampled at four times the size into an image, a
 * brushed-metal linear gradient, and a radial glow that leaves the painter's state as it found it.
 */
#include "Canvas.h"

#include <QRadialGradient>

QImage DrawSupersampled(int width, int height, const std::function<void(QPainter&)>& draw)
{
    constexpr int kScale = 4;
    QImage big(width * kScale, height * kScale, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter painter(&big);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(kScale, kScale);
        draw(painter);
    }
    // Smooth scaling blends each 4 x 4 block into one pixel, and the result is converted out of
    // premultiplied alpha.
    return big.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QLinearGradient Metal(QPointF from, QPointF to, QColor base)
{
    QLinearGradient g(from, to);
    // A bright highlight near the start, the base colour at 45% and a deep shade at the far end.
    g.setColorAt(0.0, base.lighter(165));
    g.setColorAt(0.18, base.lighter(130));
    g.setColorAt(0.45, base);
    g.setColorAt(0.8, base.darker(150));
    g.setColorAt(1.0, base.darker(230));
    return g;
}

void Glow(QPainter& painter, QPointF centre, double radius, QColor colour)
{
    QRadialGradient g(centre, radius);
    QColor edge = colour;
    edge.setAlpha(0);
    QColor mid = colour;
    // At 30% of the radius the glow keeps 35% of the colour's alpha, fading to none at the rim.
    mid.setAlphaF(colour.alphaF() * 0.35);
    g.setColorAt(0, colour);
    g.setColorAt(0.3, mid);
    g.setColorAt(1, edge);
    // Saved and restored so the caller's pen and brush survive the call.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(g);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}
