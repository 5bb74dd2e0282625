#pragma once

#include <QFileDevice>

// The file-error codes that the error messages are chosen by: 0 no error,
// 100 destination missing, 101 file not found, 102 and -5000 access denied,
// 103 out of memory, 104 file in use, 105 invalid name. Any other failure
// keeps a number of its own, shown with the unknown-error text.
namespace FileErrorCode {
constexpr int None = 0;
constexpr int DestinationMissing = 100;
constexpr int FileNotFound = 101;
constexpr int AccessDenied = 102;
constexpr int OutOfMemory = 103;
constexpr int FileInUse = 104;
constexpr int InvalidName = 105;
constexpr int AccessDeniedAlone = -5000;
// A failure that reported no cause at all.
constexpr int Unknown = -1;
}

// The code of a failed operation from the system's errno value. forWriting
// tells a missing folder (100) from a missing file (101) on ENOENT.
int FileErrorCodeFromErrno(int err, bool forWriting);

// The code of a failed Qt file operation: errno when it was set, else what
// the device reports.
int FileErrorCodeOf(const QFileDevice& device, int savedErrno, bool forWriting);
