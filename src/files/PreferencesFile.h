#pragma once

#include "files/PreferencesRecord.h"

#include <QString>

#include <cstdint>

// Reading and writing the preferences file on disk. Nothing here shows a
// message: the caller gets the outcome and reports it.

// Far above any file the program writes (a few dozen short lines and at most
// sixteen paths); anything bigger is not ours.
constexpr std::int64_t kPreferencesFileMaxBytes = 1024 * 1024;

struct PreferencesFileRead {
    enum class Status {
        Ok,          // read to the end of its version's block
        Missing,     // no file: the caller writes one from the defaults
        OpenFailed,  // there but not readable: errorCode tells why
        ReadFailed,  // unreadable contents: reason tells why
    };
    Status status = Status::Ok;
    int errorCode = 0;
    QString reason;
};

// Reads the file over the record, which holds the defaults. After a read
// failure the record holds the values read before it and the defaults.
PreferencesFileRead ReadPreferencesFile(const QString& path, PreferencesRecord& record,
                                        int automaticLangage);

struct PreferencesFileWrite {
    bool ok = true;
    int errorCode = 0;
};

// Replaces the file whole with the record's version-8 lines; a failed write
// leaves the old file as it was.
PreferencesFileWrite WritePreferencesFile(const QString& path, const PreferencesRecord& record);

// The name a file that could not be read is first kept under before it is
// rewritten, beside it; later ones take this name with "-2", "-3", ...
QString PreferencesBackupPath(const QString& path);

// Moves the unreadable file to the first backup name that nothing holds
// yet, so every earlier backup is kept; whatever holds a name, or comes to
// hold it during the move, is never replaced or followed. The name it went
// to, or an empty text when it could not be moved (every name taken, or the
// folder refusing the move); the file is then where it was, untouched.
QString SetAsideUnreadablePreferences(const QString& path);
