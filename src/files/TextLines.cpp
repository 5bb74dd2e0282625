#include "files/TextLines.h"

#include "files/FileErrorCode.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor on every way out.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

TextFileRead Failure(TextFileRead::Status status, int err)
{
    TextFileRead result;
    result.status = status;
    result.errorCode = FileErrorCodeFromErrno(err, false);
    return result;
}

} // namespace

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
    // Opened without blocking and checked on the open descriptor, so a FIFO
    // or a file swapped in after a check can neither hang nor slip through.
    Descriptor file;
    file.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file.fd < 0) {
        const int err = errno;
        return Failure(err == ENOENT ? TextFileRead::Status::Missing
                                     : TextFileRead::Status::OpenFailed,
                       err);
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return Failure(TextFileRead::Status::OpenFailed, errno);
    if (!S_ISREG(info.st_mode))
        return Failure(TextFileRead::Status::OpenFailed, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    if (info.st_size > maxBytes)
        return Failure(TextFileRead::Status::TooLarge, EFBIG);

    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Failure(TextFileRead::Status::ReadFailed, errno);
        }
        if (got == 0)
            break;
        if (bytes.size() + got > maxBytes)
            return Failure(TextFileRead::Status::TooLarge, EFBIG);
        bytes.append(buffer, got);
    }

    TextFileRead result;
    result.lines = SplitTextLines(bytes);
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
