/*
 * Scans the target's folder for leftover temporary save files and deletes those that are old
 * enough to have been abandoned.
 */
#include "files/StaleSaveFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr qint64 kStaleAfterSeconds = 60;

} // namespace

int RemoveStaleSaveFiles(const QString& targetPath, const QDateTime& now)
{
    const QFileInfo target(targetPath);
    // The wildcard filter below is loose, so this anchored pattern then requires exactly the
    // target's name, a dot and six letters. For a.txt, the name a.txt.AbCdEf matches, while
    // a.txt.bak and a.txt.AbCdEfG do not.
    const QRegularExpression ownName(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.[A-Za-z]{6}")));
    const QDir folder = target.absoluteDir();
    int removed = 0;
    const QFileInfoList entries =
        folder.entryInfoList({target.fileName() + QStringLiteral(".*")},
                             QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (!ownName.match(entry.fileName()).hasMatch() || !entry.isFile() || entry.isSymLink())
            continue;
        if (entry.lastModified().secsTo(now) < kStaleAfterSeconds)
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    return removed;
}
