#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// A picture as a baseline JPEG (JFIF) in memory, with every colour component
// at full resolution (4:4:4): thin coloured lines, the trajectories, keep
// their colour and their width. Qt's own JPEG writer always halves the
// colour resolution (4:2:0) and has no setting for it, so this goes to
// libjpeg directly. Empty when the picture cannot be encoded (no pixels, or
// larger than a JPEG can hold).
std::optional<QByteArray> EncodeJpegFullChroma(const QImage& picture, int quality);
