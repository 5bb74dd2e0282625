#pragma once

#include <QImage>
#include <QRegion>

// The part of a picture that is not wholly transparent, as a few bands of
// rows, each as wide as the visible pixels of its rows: painting the picture
// anywhere else changes nothing. The whole picture where the bands would
// save little, and for a picture without transparency.
QRegion PictureFootprint(const QImage& picture);
