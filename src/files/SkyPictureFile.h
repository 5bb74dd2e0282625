#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

// Generous for any photograph a user may choose as a sky.
constexpr std::int64_t kSkyPictureMaxBytes = 64 * 1024 * 1024;

// The user's sky picture: the picture in the file at an absolute path, when
// that names a regular file of at most kSkyPictureMaxBytes that decodes as a
// picture; a null image otherwise.
QImage ReadSkyPictureFile(const QString& absolutePath);
