/*
 * Turns a failure into one of the codes of FileErrorCode.h: a saved errno is preferred, and only
 * without one is the Qt device's own error consulted.
 */
#include "files/FileErrorCode.h"

#include <cerrno>

int FileErrorCodeFromErrno(int err, bool forWriting)
{
    switch (err) {
    // An errno of 0 gives Unknown (-1), not None, so a failure whose cause was lost never reads as
    // success.
    case 0:
        return FileErrorCode::Unknown;
    case ENOENT:
    case ENOTDIR:
        return forWriting ? FileErrorCode::DestinationMissing : FileErrorCode::FileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileErrorCode::AccessDenied;
    case ENOMEM:
    case ENOBUFS:
        return FileErrorCode::OutOfMemory;
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
        return FileErrorCode::FileInUse;
    case ENAMETOOLONG:
    case EILSEQ:
        return FileErrorCode::InvalidName;
    default:
        // errno values that happen to equal a listed code (network errors
        // 100 to 104) are moved out of the way so they never read as one.
        if (err >= FileErrorCode::DestinationMissing && err <= FileErrorCode::InvalidName)
            return 1000 + err;
        return err;
    }
}

int FileErrorCodeOf(const QFileDevice& device, int savedErrno, bool forWriting)
{
    if (savedErrno != 0)
        return FileErrorCodeFromErrno(savedErrno, forWriting);
    // Every device error other than a permissions error collapses to Unknown.
    switch (device.error()) {
    case QFileDevice::NoError:
        return FileErrorCode::Unknown;
    case QFileDevice::PermissionsError:
        return FileErrorCode::AccessDenied;
    default:
        return FileErrorCode::Unknown;
    }
}
