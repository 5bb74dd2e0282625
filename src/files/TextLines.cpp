#include "files/TextLines.h"

#include "files/FileErrorCode.h"
#include "files/RegularFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>

QStringList SplitTextLines(const QByteArray& bytes)
{
    const QString text = QStringDecoder(QStringDecoder::Utf8).decode(bytes);
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'\n' || c == u'\r') {
            lines.append(text.mid(start, i - start));
            i += (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

TextFileRead ReadTextFileLines(const QString& path, std::int64_t maxBytes)
{
    const RegularFileRead file = ReadRegularFile(path, maxBytes);
    TextFileRead result;
    switch (file.status) {
    case RegularFileRead::Status::Ok:
        result.lines = SplitTextLines(file.bytes);
        return result;
    case RegularFileRead::Status::Missing:
        result.status = TextFileRead::Status::Missing;
        break;
    case RegularFileRead::Status::NotRegular:
    case RegularFileRead::Status::OpenFailed:
        result.status = TextFileRead::Status::OpenFailed;
        break;
    case RegularFileRead::Status::TooLarge:
        result.status = TextFileRead::Status::TooLarge;
        break;
    case RegularFileRead::Status::ReadFailed:
        result.status = TextFileRead::Status::ReadFailed;
        break;
    }
    result.errorCode = FileErrorCodeFromErrno(file.err, false);
    return result;
}

TextFileWrite WriteTextFileLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes.append(line.toUtf8());
        bytes.append('\n');
    }

    TextFileWrite result;
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        result.ok = false;
        result.errorCode = FileErrorCodeOf(file, errno, true);
        return result;
    }
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int err = errno;
        file.cancelWriting();
        result.ok = false;
        result.errorCode = FileErrorCodeOf(file, err, true);
        return result;
    }
    errno = 0;
    if (!file.commit()) {
        result.ok = false;
        result.errorCode = FileErrorCodeOf(file, errno, true);
    }
    return result;
}
