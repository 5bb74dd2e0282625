#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// One picture file, read on first use and kept for the rest of the run (Get)
// or read anew each time and kept by the caller alone (Read).
// While the file is missing or unreadable every call looks for it again and
// hands out a placeholder of the picture's usual size meanwhile, so callers
// can always draw and measure what they get.
class PictureCache {
public:
    PictureCache(QString folder, QString fileName, QSize nominalSize);

    const QImage& Get();
    // The picture read anew and kept by nobody but the caller: for pictures
    // far larger than what is painted of them.
    QImage Read();
    bool IsLoaded() const { return !picture_.isNull(); }
    // How many times the file was decoded: each costs the picture's full size.
    int Reads() const { return reads_; }

private:
    QImage Load();
    const QImage& Placeholder();

    QString path_;
    QSize nominalSize_;
    QImage picture_;
    QImage placeholder_;
    bool warned_ = false;
    int reads_ = 0;
};

// A magenta and black checkerboard: plainly not a real picture.
QImage MakePlaceholderPicture(QSize size);
