/*
 * Loads the user's sky picture by reading the file's bytes under the size cap and decoding them
 * from an in-memory buffer, so the image reader never opens the path itself.
 */
#include "files/SkyPictureFile.h"

#include "files/RegularFile.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

QImage ReadSkyPictureFile(const QString& absolutePath)
{
    if (absolutePath.isEmpty() || !QDir::isAbsolutePath(absolutePath))
        return QImage();
    RegularFileRead file = ReadRegularFile(absolutePath, kSkyPictureMaxBytes);
    if (file.status != RegularFileRead::Status::Ok)
        return QImage();
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read();
}
