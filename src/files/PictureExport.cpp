/*
 * Builds the picture of the canvas on a black RGB32 image, with the backdrop first and the bodies
 * over it, and saves it through the full-colour JPEG encoder and a whole-file write.
 */
#include "files/PictureExport.h"

#include "files/FileErrorCode.h"
#include "files/JpegEncoding.h"
#include "geometry/RealToInt.h"

#include <QPainter>

QImage ComposeExportImage(const QImage& backdrop, QSize canvas,
                          const std::vector<ExportBody>& bodies, bool withBodies)
{
    QImage picture(canvas, QImage::Format_RGB32);
    // The black fill is what shows when there is no backdrop.
    picture.fill(Qt::black);
    QPainter painter(&picture);
    if (!backdrop.isNull())
        painter.drawImage(QRect(QPoint(0, 0), canvas), backdrop, backdrop.rect());
    if (withBodies) {
        for (const ExportBody& body : bodies) {
            const double s = body.Size;
            // The same conversion that places the sprites, so the bodies sit
            // where the window shows them.
            const int x = RealToInt32(body.Pos.x() - s / 2.0);
            const int y = RealToInt32(body.Pos.y() - s / 2.0);
            // Only the top-left Size-by-Size square of the body's picture is drawn.
            painter.drawImage(QRect(x, y, body.Size, body.Size), body.Pict,
                              QRect(0, 0, body.Size, body.Size));
        }
    }
    // The painter is ended before the image is returned, so nothing is still painting on it.
    painter.end();
    return picture;
}

QImage ComposeExportImage(const ExportScene& scene, bool withBodies)
{
    return ComposeExportImage(scene.Backdrop, scene.Canvas, scene.Bodies, withBodies);
}

TextFileWrite WriteJpegFile(const QString& path, const QImage& picture)
{
    const std::optional<QByteArray> bytes = EncodeJpegFullChroma(picture, kJpegQuality);
    // A failed encoding is reported as Unknown (-1), which shows as the unknown-error text, and no
    // file is touched.
    if (!bytes) {
        TextFileWrite result;
        result.ok = false;
        result.errorCode = FileErrorCode::Unknown;
        return result;
    }
    return WriteWholeFile(path, *bytes);
}
