#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// Line-oriented text files: read whole under a size cap, split on LF, CRLF
// or CR; written whole through a temporary file in the same folder, so a
// crash or a full disk mid-write leaves the old file as it was.

// Splits UTF-8 text into lines. A terminator at the very end does not start
// a further, empty line.
QStringList SplitTextLines(const QByteArray& bytes);

// Text as the program writes it: UTF-8 without a NUL byte. A binary file
// (a picture, a file of another encoding's zeros) is not.
bool IsText(const QByteArray& bytes);

struct TextFileRead {
    enum class Status { Ok, Missing, OpenFailed, TooLarge, ReadFailed };
    Status status = Status::Ok;
    QStringList lines;
    bool isText = true; // when Ok: what IsText says of the file's bytes
    int errorCode = 0;  // the file-error code of OpenFailed and ReadFailed
};

// Reads a regular file of at most maxBytes. A path naming something else
// than a regular file (a folder, a FIFO) fails to open and never blocks.
TextFileRead ReadTextFileLines(const QString& path, std::int64_t maxBytes);

struct TextFileWrite {
    bool ok = true;
    int errorCode = 0; // the file-error code of a failed write
};

// Writes the lines, each ended by LF, in UTF-8, replacing the file whole.
TextFileWrite WriteTextFileLines(const QString& path, const QStringList& lines);

// Writes the bytes as the whole file, the same way.
TextFileWrite WriteWholeFile(const QString& path, const QByteArray& bytes);
