#include "files/TextLines.h"

#include "files/FileErrorCode.h"
#include "files/RegularFile.h"
#include "files/WholeFileWriteSteps.h"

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

bool IsText(const QByteArray& bytes)
{
    if (bytes.contains('\0'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

TextFileRead ReadTextFileLines(const QString& path, std::int64_t maxBytes)
{
    const RegularFileRead file = ReadRegularFile(path, maxBytes);
    TextFileRead result;
    switch (file.status) {
    case RegularFileRead::Status::Ok:
        result.lines = SplitTextLines(file.bytes);
        result.isText = IsText(file.bytes);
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
    return WriteWholeFile(path, bytes);
}

namespace {

TextFileWrite WriteFailed(int errorCode)
{
    TextFileWrite result;
    result.ok = false;
    result.errorCode = errorCode;
    return result;
}

// Every byte in the temporary file and on the disk. Qt keeps small writes in
// its buffer and its commit does not notice when the last flush fails, so on
// a full disk the target would be replaced by a cut or empty file.
bool AllBytesReachedTheFile(QSaveFile& file, const QByteArray& bytes)
{
    if (file.write(bytes) != bytes.size() || !file.flush()
        || file.error() != QFileDevice::NoError || file.size() != bytes.size())
        return false;
    // Some file systems only say at the sync that the data found no room.
    // One that cannot sync at all (EINVAL, EROFS) has nothing more to say.
    return WholeFileWriteSteps::Sync(file.handle()) == 0 || errno == EINVAL || errno == EROFS;
}

} // namespace

TextFileWrite WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return WriteFailed(FileErrorCodeOf(file, errno, true));
    errno = 0;
    if (!AllBytesReachedTheFile(file, bytes)) {
        const int err = errno;
        file.cancelWriting();
        return WriteFailed(FileErrorCodeOf(file, err, true));
    }
    errno = 0;
    if (!WholeFileWriteSteps::Commit(file))
        return WriteFailed(FileErrorCodeOf(file, errno, true));
    return TextFileWrite();
}
