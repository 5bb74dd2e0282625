#include "PictureCache.h"

#include <QDir>
#include <QPainter>
#include <QtDebug>

#include <algorithm>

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

const QImage& PictureCache::Placeholder()
{
    if (!warned_) {
        qWarning("Picture %s cannot be read; showing a placeholder", qPrintable(path_));
        warned_ = true;
    }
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
