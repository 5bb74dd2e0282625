#include "files/StaleSaveFiles.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Entry {
    const char* name;
    int ageSeconds;
    bool goes;
};

void SetAge(const QString& path, const QDateTime& now, int ageSeconds)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(now.addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

TEST(StaleSaveFiles, OnlyOldLeftoversOfTheTargetsOwnSavesGo)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("MacPrefsOrbivelle.txt");
    const QDateTime now = QDateTime::currentDateTime();
    const Entry entries[] = {
        {"MacPrefsOrbivelle.txt.cKqjTi", 61, true},
        {"MacPrefsOrbivelle.txt.AbCdEf", 3600 * 24 * 400, true},
        {"MacPrefsOrbivelle.txt.xYzwvu", 10, false},        // a save may still be going on
        {"MacPrefsOrbivelle.txt", 3600, false},             // the file itself
        {"MacPrefsOrbivelle.txt.unreadable", 3600, false},  // the set-aside copy
        {"MacPrefsOrbivelle.txt.cKqjT", 3600, false},       // five letters
        {"MacPrefsOrbivelle.txt.cKqjTi7", 3600, false},     // seven characters
        {"MacPrefsOrbivelle.txt.cKq1Ti", 3600, false},      // a digit
        {"MacPrefsOrbivelleXtxt.cKqjTi", 3600, false},      // the dot is a dot
        {"Other.txt.cKqjTi", 3600, false},                   // another file's
        {"notes.cKqjTi", 3600, false},
    };
    for (const Entry& entry : entries) {
        WriteRawFile(dir.filePath(entry.name), "x");
        SetAge(dir.filePath(entry.name), now, entry.ageSeconds);
    }
    // A folder of that name is not a leftover of a save.
    ASSERT_TRUE(QDir(dir.path()).mkdir("MacPrefsOrbivelle.txt.FolDer"));

    EXPECT_EQ(RemoveStaleSaveFiles(target, now), 2);
    for (const Entry& entry : entries)
        EXPECT_EQ(QFile::exists(dir.filePath(entry.name)), !entry.goes) << entry.name;
    EXPECT_TRUE(QDir(dir.filePath("MacPrefsOrbivelle.txt.FolDer")).exists());
}

// The names are Qt's temporary names beside the target: a save writes into
// an unnamed file and, at its commit, names it so before the rename. A kill
// between the two leaves it; every such name is one the start-up removes.
TEST(StaleSaveFiles, QtsTemporaryNamesBesideTheTargetMatch)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("MacPrefsOrbivelle.txt");
    for (int i = 0; i < 40; ++i) {
        QTemporaryFile left(target + QStringLiteral(".XXXXXX"));
        ASSERT_TRUE(left.open());
        left.setAutoRemove(false);
        const QString name = left.fileName();
        left.close();
        EXPECT_EQ(RemoveStaleSaveFiles(target, QDateTime::currentDateTime().addSecs(30)), 0);
        EXPECT_EQ(RemoveStaleSaveFiles(target, QDateTime::currentDateTime().addSecs(61)), 1)
            << name.toStdString();
        EXPECT_FALSE(QFile::exists(name));
    }
}

} // namespace
