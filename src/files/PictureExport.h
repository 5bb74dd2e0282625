#pragma once

#include "files/TextLines.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

// One body as the exported picture shows it: its square picture (with its
// mask) centred on its pixel position.
struct ExportBody {
    QPoint Pos;   // centre on the canvas, y downwards
    int Size = 0; // side of the square picture in pixels
    QImage Pict;
};

// What the canvas shows at one moment: its size, its backdrop (sky and
// trajectories) and its bodies in drawing order.
struct ExportScene {
    QSize Canvas;
    QImage Backdrop;
    std::vector<ExportBody> Bodies;
};

// The canvas's picture: the backdrop (sky and trajectories) stretched to the
// canvas size, then, when withBodies is set, every body in order, a later one
// over an earlier one, clipped to the picture.
QImage ComposeExportImage(const QImage& backdrop, QSize canvas,
                          const std::vector<ExportBody>& bodies, bool withBodies);
QImage ComposeExportImage(const ExportScene& scene, bool withBodies);

// Writes the picture as a JPEG at quality 100 with full colour resolution
// (4:4:4), replacing the file whole; a failed write leaves the old file as
// it was.
TextFileWrite WriteJpegFile(const QString& path, const QImage& picture);

inline constexpr int kJpegQuality = 100;
