#include "display/PictureFootprint.h"

#include <algorithm>

namespace {

// Rows per band: finer bands hug the picture closer but hand the painter
// more rectangles, each with a cost of its own.
constexpr int kBandRows = 32;
// Bands covering more than this share of the picture are not worth their
// extra rectangles.
constexpr double kMostWorthwhileShare = 0.75;

} // namespace

QRegion PictureFootprint(const QImage& picture)
{
    const QRect whole = picture.rect();
    if (picture.isNull() || !picture.hasAlphaChannel())
        return QRegion(whole);
    const QImage argb = picture.format() == QImage::Format_ARGB32_Premultiplied || picture.format() == QImage::Format_ARGB32
        ? picture
        : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QRegion bands;
    double covered = 0.0;
    for (int top = 0; top < argb.height(); top += kBandRows) {
        const int bottom = std::min(argb.height(), top + kBandRows);
        int left = argb.width();
        int right = -1;
        for (int y = top; y < bottom; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                if (qAlpha(row[x]) != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        if (right < left)
            continue;
        const QRect band(left, top, right - left + 1, bottom - top);
        bands += band;
        covered += static_cast<double>(band.width()) * band.height();
    }
    if (covered > kMostWorthwhileShare * static_cast<double>(whole.width()) * whole.height())
        return QRegion(whole);
    return bands;
}
