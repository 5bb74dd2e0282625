#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// The part of a pw x ph picture that fills a cw x ch surface without
// distortion: the largest rectangle of the surface's proportions, centred.
// A wider picture loses its sides, a taller one its top and bottom.
QRect SkySourceRect(int pw, int ph, int cw, int ch);

// The picture cropped by SkySourceRect and scaled onto a new opaque image of
// the given size. A null picture gives a null image; an empty size gives a
// null image too.
QImage FitPictureToSize(const QImage& picture, const QSize& size);

// A picture decoded at a reduced size of an original of originalSize, fitted
// to size with the framing FitPictureToSize gives the original: the same part
// of the sky shows, whatever the reduction. Null as FitPictureToSize.
QImage FitReducedPictureToSize(const QImage& reduced, const QSize& originalSize, const QSize& size);

// The same fitted picture painted over target (an opaque image), in place:
// no new image is made. A null picture or target is left alone.
void FitPictureInto(const QImage& picture, QImage& target);
