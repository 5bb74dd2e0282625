/*
 * Crops a picture to a surface's proportions and scales it onto the surface. SkySourceRect picks
 * the centred crop. The fitting functions paint that crop over black into an RGB32 image with
 * smooth scaling. FitReducedPictureToSize first carries the crop from the original's pixels to the
 * reduced picture's pixels.
 */
#include "display/SkyBackdrop.h"

#include "geometry/RealToInt.h"

#include <QPainter>

#include <algorithm>

QRect SkySourceRect(int pw, int ph, int cw, int ch)
{
    const double rP = static_cast<double>(pw) / static_cast<double>(ph);
    const double rC = static_cast<double>(cw) / static_cast<double>(ch);
    int sx = 0;
    int sy = 0;
    int sw = pw;
    int sh = ph;
    // A surface narrower than the picture keeps the full height and takes a centred slice of the
    // width. A 4000x2000 picture on a 1000x1000 surface gives sw 2000 and sx 1000. The clamp keeps
    // at least one pixel and never more than the picture has.
    if (rC < rP) {
        sh = ph;
        sw = std::clamp(RealToInt32(ph * rC), 1, pw);
        sx = RealToInt32((pw - sw) / 2.0);
    } else {
        sw = pw;
        sh = std::clamp(RealToInt32(pw / rC), 1, ph);
        sy = RealToInt32((ph - sh) / 2.0);
    }
    return QRect(sx, sy, sw, sh);
}

QImage FitPictureToSize(const QImage& picture, const QSize& size)
{
    if (picture.isNull() || size.width() < 1 || size.height() < 1)
        return QImage();
    QImage fitted(size, QImage::Format_RGB32);
    FitPictureInto(picture, fitted);
    return fitted;
}

QImage FitReducedPictureToSize(const QImage& reduced, const QSize& originalSize, const QSize& size)
{
    if (reduced.isNull() || originalSize.isEmpty() || size.width() < 1 || size.height() < 1)
        return QImage();
    // The original's crop, carried to the reduced picture's pixels without
    // rounding: rounding there would move the crop by up to half a reduced
    // pixel, several of the original's.
    const QRect crop = SkySourceRect(originalSize.width(), originalSize.height(), size.width(), size.height());
    // A 4000-wide original decoded 1000 wide gives kx 0.25, so a crop starting at x 1000 starts at
    // 250.0 here.
    const double kx = static_cast<double>(reduced.width()) / originalSize.width();
    const double ky = static_cast<double>(reduced.height()) / originalSize.height();
    const QRectF source(crop.x() * kx, crop.y() * ky, crop.width() * kx, crop.height() * ky);
    QImage fitted(size, QImage::Format_RGB32);
    fitted.fill(Qt::black);
    QPainter painter(&fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), reduced, source);
    return fitted;
}

void FitPictureInto(const QImage& picture, QImage& target)
{
    if (picture.isNull() || target.isNull())
        return;
    const QSize size = target.size();
    const QRect source = SkySourceRect(picture.width(), picture.height(), size.width(), size.height());
    // Black first, so any edge the scaled crop does not quite reach holds no stale pixels.
    target.fill(Qt::black);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), picture, source);
}
