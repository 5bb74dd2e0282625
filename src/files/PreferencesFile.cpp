#include "files/PreferencesFile.h"

#include "files/PreferencesFormat.h"
#include "files/TextLines.h"

#include <QFile>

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

QString SetAsideUnreadablePreferences(const QString& path)
{
    // Moved rather than copied: instant whatever the file's size, and the
    // user's text survives even when the rewrite that follows fails. A
    // rename never replaces an existing file (QFile refuses to), so a name
    // taken between the check and the move only sends the file to the next.
    constexpr int kMostBackups = 1000;
    const QString first = PreferencesBackupPath(path);
    for (int n = 1; n <= kMostBackups; ++n) {
        const QString backup = n == 1 ? first : first + QStringLiteral("-%1").arg(n);
        if (QFile::exists(backup))
            continue;
        if (QFile::rename(path, backup))
            return backup;
        if (!QFile::exists(backup))
            return QString();
    }
    return QString();
}
