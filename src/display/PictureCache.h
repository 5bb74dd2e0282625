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
    // The picture fitted to size as FitPictureToSize fits it, decoded at the
    // smallest scale the decoder makes that still has size's pixels (down to
    // 1/8 for a JPEG): a small copy never costs the full picture's memory.
    // Kept by the caller alone; a placeholder of size when the file fails.
    QImage ReadFitted(QSize size);
    bool IsLoaded() const { return !picture_.isNull(); }
    // How many times the file was decoded at full size: each costs the
    // picture's full size.
    int Reads() const { return reads_; }
    // How many times it was decoded at a reduced scale.
    int ReducedReads() const { return reducedReads_; }

private:
    QImage Load();
    const QImage& Placeholder();
    void WarnOnce();

    QString path_;
    QSize nominalSize_;
    QImage picture_;
    QImage placeholder_;
    bool warned_ = false;
    int reads_ = 0;
    int reducedReads_ = 0;
};

// A magenta and black checkerboard: plainly not a real picture.
QImage MakePlaceholderPicture(QSize size);
