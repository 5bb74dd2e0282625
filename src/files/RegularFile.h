#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Reads a whole regular file under a size cap. The file is opened without
// blocking and checked on the open descriptor, so a FIFO, a device or a
// folder at the path (or swapped in after a check) neither hangs nor is read.
struct RegularFileRead {
    enum class Status { Ok, Missing, NotRegular, OpenFailed, TooLarge, ReadFailed };
    Status status = Status::Ok;
    QByteArray bytes;
    int err = 0; // errno of the failure
};

RegularFileRead ReadRegularFile(const QString& path, std::int64_t maxBytes);
