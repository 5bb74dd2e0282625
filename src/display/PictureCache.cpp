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
    if (!picture_.isNull())
        return picture_;

    QImage loaded(path_);
    if (!loaded.isNull()) {
        // Sprites and backdrops are painted often: keep the picture in the
        // format QPainter draws fastest.
        picture_ = loaded.convertToFormat(loaded.hasAlphaChannel()
                                              ? QImage::Format_ARGB32_Premultiplied
                                              : QImage::Format_RGB32);
        return picture_;
    }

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
