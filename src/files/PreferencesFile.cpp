#include "files/PreferencesFile.h"

#include "files/PreferencesFormat.h"
#include "files/TextLines.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PreferencesFileRead ReadPreferencesFile(const QString& path, PreferencesRecord& record,
                                        int automaticLangage)
{
    PreferencesFileRead result;
    const TextFileRead file = ReadTextFileLines(path, kPreferencesFileMaxBytes);
    switch (file.status) {
    case TextFileRead::Status::Ok:
        if (file.isText)
            break;
        // Read as lines, a binary file would give values from its bytes in
        // silence; it is no file of ours.
        result.status = PreferencesFileRead::Status::ReadFailed;
        result.reason = QStringLiteral("the file is not text");
        return result;
    case TextFileRead::Status::Missing:
        result.status = PreferencesFileRead::Status::Missing;
        return result;
    case TextFileRead::Status::OpenFailed:
        result.status = PreferencesFileRead::Status::OpenFailed;
        result.errorCode = file.errorCode;
        return result;
    case TextFileRead::Status::TooLarge:
        result.status = PreferencesFileRead::Status::ReadFailed;
        result.reason = QStringLiteral("the file is too large");
        return result;
    case TextFileRead::Status::ReadFailed:
        result.status = PreferencesFileRead::Status::ReadFailed;
        result.errorCode = file.errorCode;
        result.reason = QStringLiteral("the file could not be read");
        return result;
    }

    const PreferencesParse parse = ParsePreferencesLines(file.lines, record, automaticLangage);
    if (!parse.ok) {
        result.status = PreferencesFileRead::Status::ReadFailed;
        result.reason = QStringLiteral("line %1: %2").arg(parse.failedLine).arg(parse.reason);
    }
    return result;
}

PreferencesFileWrite WritePreferencesFile(const QString& path, const PreferencesRecord& record)
{
    const TextFileWrite written = WriteTextFileLines(path, PreferencesLines(record));
    return PreferencesFileWrite{written.ok, written.errorCode};
}

QString PreferencesBackupPath(const QString& path)
{
    return path + QStringLiteral(".unreadable");
}

namespace {

enum class Move { Done, NameTaken, Failed };

// Moves the file to the new name only while nothing holds that name: a
// file, a folder or a symbolic link standing there, or appearing there
// meanwhile, is neither replaced nor followed, and nothing is copied.
Move MoveUnlessTaken(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return Move::Done;
    if (errno == EEXIST)
        return Move::NameTaken;
    if (errno != EINVAL && errno != ENOSYS)
        return Move::Failed;
    // A file system that cannot refuse a taken name while it renames: a
    // second link under the new name, which a taken name refuses, then the
    // old name given up, only while both still name the same file.
    if (::link(source.constData(), target.constData()) != 0)
        return errno == EEXIST ? Move::NameTaken : Move::Failed;
    struct stat before {};
    struct stat after {};
    const bool same = ::lstat(source.constData(), &before) == 0
        && ::lstat(target.constData(), &after) == 0 && before.st_dev == after.st_dev
        && before.st_ino == after.st_ino;
    // Left with two names the file is still whole where it was; it counts as
    // not moved, so it is not written over.
    return same && ::unlink(source.constData()) == 0 ? Move::Done : Move::Failed;
}

} // namespace

QString SetAsideUnreadablePreferences(const QString& path)
{
    // Moved rather than copied: instant whatever the file's size, and the
    // user's text survives even when the rewrite that follows fails. A name
    // already taken, by an earlier backup or anything else, sends the file
    // to the next one; any other failure leaves it where it was.
    constexpr int kMostBackups = 1000;
    const QString first = PreferencesBackupPath(path);
    for (int n = 1; n <= kMostBackups; ++n) {
        const QString backup = n == 1 ? first : first + QStringLiteral("-%1").arg(n);
        switch (MoveUnlessTaken(path, backup)) {
        case Move::Done:
            return backup;
        case Move::NameTaken:
            continue;
        case Move::Failed:
            return QString();
        }
    }
    return QString();
}
