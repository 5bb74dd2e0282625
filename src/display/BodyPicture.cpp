/*
 * Works out and makes the square pictures of bodies. BodySizeFor turns the screen factor, zoom and
 * radius into a side. ClampBodySize keeps every side within 1 to 2048. MakeBodyPicture scales a
 * source to that side and falls back to a drawn placeholder when the source is missing.
 */
#include "display/BodyPicture.h"

#include "geometry/RealToInt.h"

#include <QPainter>

#include <algorithm>

std::int32_t ClampBodySize(std::int32_t size)
{
    return std::clamp<std::int32_t>(size, 1, kLargestBodySize);
}

std::int32_t BodySizeFor(double screenFactor, double zoom, double radius)
{
    // Screen factor 1, zoom 2 and radius 0.5 give 64 × 1 × 2 × 0.5 = 64 pixels, and a zero or
    // negative product becomes 1.
    return ClampBodySize(RealToInt32(((64.0 * screenFactor) * zoom) * radius));
}

QImage PlaceholderBodyPicture(std::int32_t size)
{
    const int side = ClampBodySize(size);
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 128, 128));
    painter.drawEllipse(QRectF(0, 0, side, side));
    // The cross's stroke is a tenth of the side, at least 1: a side of 48 gives 4.
    painter.setPen(QPen(QColor(220, 0, 0), std::max(1, side / 10)));
    // Each arm starts and ends 30% of the side in from the edges.
    const double m = side * 0.3;
    painter.drawLine(QPointF(m, m), QPointF(side - m, side - m));
    painter.drawLine(QPointF(side - m, m), QPointF(m, side - m));
    return picture;
}

QImage MakeBodyPicture(const QImage& source, std::int32_t size)
{
    const int side = ClampBodySize(size);
    if (source.isNull())
        return PlaceholderBodyPicture(side);
    // A source whose width already matches is returned as it is, even if its height differs.
    if (side == source.width())
        return source;
    const int w = source.width();
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, side, side), source, QRect(0, 0, w, w));
    return picture;
}
