#pragma once

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <ostream>

// How far apart two pictures of one size look: the mean difference of a
// colour channel over all pixels (0 to 255), and the share of pixels with a
// channel off by more than a plainly visible step. Two decodes of one
// picture that differ only in how they average its pixels stay within a few
// levels on the mean; the same picture moved by one pixel does not.
struct PictureDifference {
    double meanChannel = 255.0;
    double shareVisiblyOff = 1.0;
};

inline PictureDifference ComparePictures(const QImage& a, const QImage& b)
{
    if (a.isNull() || a.size() != b.size())
        return {};
    constexpr int kVisibleStep = 48;
    const QImage ra = a.convertToFormat(QImage::Format_RGB32);
    const QImage rb = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0.0;
    long off = 0;
    for (int y = 0; y < ra.height(); ++y) {
        for (int x = 0; x < ra.width(); ++x) {
            const QRgb p = ra.pixel(x, y);
            const QRgb q = rb.pixel(x, y);
            const int dr = std::abs(qRed(p) - qRed(q));
            const int dg = std::abs(qGreen(p) - qGreen(q));
            const int db = std::abs(qBlue(p) - qBlue(q));
            sum += dr + dg + db;
            if (std::max({dr, dg, db}) > kVisibleStep)
                ++off;
        }
    }
    const double pixels = static_cast<double>(ra.width()) * ra.height();
    return {sum / (3.0 * pixels), off / pixels};
}

// The same picture to the eye: what a smaller decode of it may change.
inline bool LooksTheSame(const PictureDifference& d)
{
    return d.meanChannel < 3.0 && d.shareVisiblyOff < 0.01;
}

inline std::ostream& operator<<(std::ostream& out, const PictureDifference& d)
{
    return out << "mean channel difference " << d.meanChannel << ", share visibly off " << d.shareVisiblyOff;
}
