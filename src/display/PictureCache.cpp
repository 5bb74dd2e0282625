#include "PictureCache.h"

#include "display/SkyBackdrop.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QtDebug>

#include <algorithm>

namespace {

// The size to decode a full-size picture at when only size's pixels of it
// are shown: 1/8, 1/4 or 1/2 of it (the scales a JPEG decoder makes straight
// from its blocks, without ever holding the full picture), the smallest at
// which the shown part still has size's pixels; the full size when none has.
QSize ReducedDecodeSize(QSize full, QSize size)
{
    const QRect shown = SkySourceRect(full.width(), full.height(), size.width(), size.height());
    for (const int divisor : {8, 4, 2}) {
        if (shown.width() / divisor >= size.width() && shown.height() / divisor >= size.height())
            return QSize(std::max(1, full.width() / divisor), std::max(1, full.height() / divisor));
    }
    return full;
}

} // namespace

PictureCache::PictureCache(QString folder, QString fileName, QSize nominalSize)
    : path_(QDir(folder).filePath(fileName)), nominalSize_(nominalSize)
{
}

const QImage& PictureCache::Get()
{
    if (picture_.isNull())
        picture_ = Load();
    return picture_.isNull() ? Placeholder() : picture_;
}

QImage PictureCache::Read()
{
    const QImage loaded = Load();
    return loaded.isNull() ? Placeholder() : loaded;
}

QImage PictureCache::ReadFitted(QSize size)
{
    if (size.width() < 1 || size.height() < 1)
        return QImage();
    QImageReader reader(path_);
    const QSize full = reader.size();
    QImage decoded;
    if (full.isValid()) {
        const QSize scaled = ReducedDecodeSize(full, size);
        if (scaled == full)
            ++reads_;
        else
            ++reducedReads_;
        reader.setScaledSize(scaled);
        decoded = reader.read();
    }
    if (decoded.isNull()) {
        WarnOnce();
        return FitPictureToSize(MakePlaceholderPicture(size), size);
    }
    return FitReducedPictureToSize(decoded, full, size);
}

QImage PictureCache::Load()
{
    ++reads_;
    const QImage loaded(path_);
    if (loaded.isNull())
        return loaded;
    // Sprites and backdrops are painted often: the picture comes in the
    // format QPainter draws fastest.
    return loaded.convertToFormat(loaded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32);
}

void PictureCache::WarnOnce()
{
    if (!warned_) {
        qWarning("Picture %s cannot be read; showing a placeholder", qPrintable(path_));
        warned_ = true;
    }
}

const QImage& PictureCache::Placeholder()
{
    WarnOnce();
    if (placeholder_.isNull())
        placeholder_ = MakePlaceholderPicture(nominalSize_);
    return placeholder_;
}

QImage MakePlaceholderPicture(QSize size)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    const int square = std::max(2, std::min(image.width(), image.height()) / 8);
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::black);
    for (int y = 0; y < image.height(); y += square)
        for (int x = (y / square) % 2 * square; x < image.width(); x += 2 * square)
            painter.fillRect(x, y, square, square, Qt::magenta);
    return image;
}
