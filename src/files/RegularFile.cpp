/*
 * Reads a file through a raw POSIX descriptor, so the type and size checks apply to what was
 * actually opened. It then reads the file in 64 KiB chunks up to the cap. The result is either the
 * bytes or a status together with the errno that caused it.
 */
#include "files/RegularFile.h"

#include <QFile>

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

RegularFileRead Failure(RegularFileRead::Status status, int err)
{
    RegularFileRead result;
    result.status = status;
    result.err = err;
    return result;
}

} // namespace

RegularFileRead ReadRegularFile(const QString& path, std::int64_t maxBytes)
{
    Descriptor file;
    // O_NONBLOCK keeps open from waiting on a FIFO that has no writer; O_CLOEXEC keeps the
    // descriptor out of child processes.
    file.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file.fd < 0) {
        const int err = errno;
        return Failure(err == ENOENT ? RegularFileRead::Status::Missing
                                     : RegularFileRead::Status::OpenFailed,
                       err);
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return Failure(RegularFileRead::Status::OpenFailed, errno);
    if (!S_ISREG(info.st_mode))
        return Failure(RegularFileRead::Status::NotRegular, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    // A size exactly equal to maxBytes is still accepted.
    if (info.st_size > maxBytes)
        return Failure(RegularFileRead::Status::TooLarge, EFBIG);

    RegularFileRead result;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0) {
            // A read interrupted by a signal is retried rather than reported as a failure.
            if (errno == EINTR)
                continue;
            return Failure(RegularFileRead::Status::ReadFailed, errno);
        }
        if (got == 0)
            break;
        // The file may have grown since fstat.
        if (result.bytes.size() + got > maxBytes)
            return Failure(RegularFileRead::Status::TooLarge, EFBIG);
        result.bytes.append(buffer, got);
    }
    return result;
}
