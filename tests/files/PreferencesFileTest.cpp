/*
 * Checks the preferences file on disk in a fresh temporary folder per test. It covers a write and
 * read round trip with non-ASCII paths, the exact bytes written, CRLF input, and the status and
 * code for each failed read or write. It also checks how SetAsideUnreadablePreferences moves a bad
 * file to a new backup name without following links or replacing anything. ReadPreferencesFile
 * fills a caller's record and returns a status with a reason and an error code.
 */
#include "files/FileErrorCode.h"
#include "files/PreferencesFile.h"
#include "files/PreferencesFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Each test gets its own QTemporaryDir, removed with the fixture, so files never carry over
// between tests.
class PreferencesFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath("MacPrefsOrbivelle.txt"); }

    void WriteBytes(const QByteArray& bytes) const
    {
        QFile file(path());
        // ASSERT inside a void helper returns only from the helper; the test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ReadBytes(const QString& p) const
    {
        QFile file(p);
        // A file that cannot be opened reads as empty here, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Differs from the defaults in several fields and uses paths with spaces and non-ASCII letters, so
// a lost encoding would show.
PreferencesRecord SomeRecord()
{
    PreferencesRecord rec;
    rec.Langage = 1;
    rec.Automatic = false;
    rec.MWTop = 200;
    rec.RecentPaths = {"/home/zoë/Mes Données/run 1.txt", "/srv/Übung/ß.txt"};
    rec.SkyBackgroundIsStandard = false;
    rec.SkyPictAbsolutePath = "/home/zoë/ciel étoilé.png";
    rec.Longueur = 99.125;
    rec.RotationP2 = 1.5;
    return rec;
}

TEST_F(PreferencesFileTest, WrittenFileReadsBackWithNonAsciiPaths)
{
    ASSERT_TRUE(WritePreferencesFile(path(), SomeRecord()).ok);
    PreferencesRecord read;
    const PreferencesFileRead result = ReadPreferencesFile(path(), read, 0);
    ASSERT_EQ(result.status, PreferencesFileRead::Status::Ok) << result.reason.toStdString();
    EXPECT_EQ(read.RecentPaths, SomeRecord().RecentPaths);
    EXPECT_EQ(read.SkyPictAbsolutePath, SomeRecord().SkyPictAbsolutePath);
    EXPECT_EQ(read.Longueur, 99.125);
    EXPECT_EQ(read.RotationP2, 1.5);
    EXPECT_EQ(read.Langage, 1);
    EXPECT_FALSE(read.Automatic);
}

// Checks the raw bytes: no carriage return anywhere, the version header first, and the fixed last
// line.
TEST_F(PreferencesFileTest, WrittenAsUtf8WithLineFeeds)
{
    ASSERT_TRUE(WritePreferencesFile(path(), SomeRecord()).ok);
    const QByteArray bytes = ReadBytes(path());
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_TRUE(bytes.startsWith("PrefsVersion\n8\nRef Length\n99.12500\n"));
    EXPECT_TRUE(bytes.contains("/srv/\xC3\x9C" "bung/\xC3\x9F.txt\n"));
    EXPECT_TRUE(bytes.endsWith("DelayToStart\n0\n"));
}

TEST_F(PreferencesFileTest, CrlfFileReadsLikeTheLfOne)
{
    // The same lines joined with CRLF and ended with one, so only the line ends differ from a
    // written file.
    QByteArray bytes = QStringList(PreferencesLines(SomeRecord())).join("\r\n").toUtf8() + "\r\n";
    WriteBytes(bytes);
    PreferencesRecord read;
    ASSERT_EQ(ReadPreferencesFile(path(), read, 0).status, PreferencesFileRead::Status::Ok);
    EXPECT_EQ(read.RecentPaths, SomeRecord().RecentPaths);
    EXPECT_EQ(read.SkyPictAbsolutePath, SomeRecord().SkyPictAbsolutePath);
}

TEST_F(PreferencesFileTest, NoFileIsMissing)
{
    PreferencesRecord read;
    EXPECT_EQ(ReadPreferencesFile(path(), read, 0).status, PreferencesFileRead::Status::Missing);
}

TEST_F(PreferencesFileTest, EmptyFileIsAReadFailure)
{
    WriteBytes("");
    PreferencesRecord read;
    // An empty file is a read failure, not Missing.
    EXPECT_EQ(ReadPreferencesFile(path(), read, 0).status, PreferencesFileRead::Status::ReadFailed);
}

// A written file with one byte changed so that it is no longer text: every
// value line still holds its number, but the file is no file of ours.
TEST_F(PreferencesFileTest, FileThatIsNotTextIsAReadFailureThatReadsNothing)
{
    ASSERT_TRUE(WritePreferencesFile(path(), SomeRecord()).ok);
    const QByteArray good = ReadBytes(path());
    // Each variant changes only the label word "Units", yet the whole file must be refused.
    const QByteArray variants[] = {
        QByteArray(good).replace("Units", QByteArray("Un\0ts", 6)),
        QByteArray(good).replace("Units", "Un\xffts"),     // no UTF-8
        QByteArray(good).replace("Units", "Un\xc3ts"),     // a cut sequence
    };
    for (const QByteArray& bytes : variants) {
        WriteBytes(bytes);
        PreferencesRecord read;
        const PreferencesFileRead result = ReadPreferencesFile(path(), read, 0);
        EXPECT_EQ(result.status, PreferencesFileRead::Status::ReadFailed);
        EXPECT_EQ(result.reason, "the file is not text");
        // A refused file leaves the record at its defaults: nothing is read from it.
        EXPECT_EQ(read.Langage, PreferencesRecord().Langage);
        EXPECT_TRUE(read.RecentPaths.isEmpty());
    }
}

TEST_F(PreferencesFileTest, OversizedFileIsAReadFailure)
{
    // One byte over kPreferencesFileMaxBytes is enough to be refused.
    WriteBytes(QByteArray(kPreferencesFileMaxBytes + 1, '7'));
    PreferencesRecord read;
    EXPECT_EQ(ReadPreferencesFile(path(), read, 0).status, PreferencesFileRead::Status::ReadFailed);
}

TEST_F(PreferencesFileTest, FolderAtThePathCannotBeOpened)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("MacPrefsOrbivelle.txt"));
    PreferencesRecord read;
    const PreferencesFileRead result = ReadPreferencesFile(path(), read, 0);
    EXPECT_EQ(result.status, PreferencesFileRead::Status::OpenFailed);
    EXPECT_NE(result.errorCode, FileErrorCode::None);
}

// Opening a FIFO for reading blocks until a writer appears, so a plain open would hang here;
// OpenFailed is expected instead.
TEST_F(PreferencesFileTest, FifoAtThePathNeitherHangsNorReads)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    PreferencesRecord read;
    EXPECT_EQ(ReadPreferencesFile(path(), read, 0).status, PreferencesFileRead::Status::OpenFailed);
}

TEST_F(PreferencesFileTest, FailedWriteReportsACodeAndLeavesWhatWasThere)
{
    // A folder that is not empty holds the path, so the new file cannot take its place.
    ASSERT_TRUE(QDir(dir.path()).mkpath("MacPrefsOrbivelle.txt/inside"));
    const PreferencesFileWrite result = WritePreferencesFile(path(), SomeRecord());
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.errorCode, FileErrorCode::None);
    EXPECT_TRUE(QDir(path() + "/inside").exists());
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

// A missing parent folder gets the DestinationMissing code in particular.
TEST_F(PreferencesFileTest, WriteIntoMissingFolderSaysTheDestinationIsMissing)
{
    const PreferencesFileWrite result =
        WritePreferencesFile(dir.filePath("gone/MacPrefsOrbivelle.txt"), SomeRecord());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorCode, FileErrorCode::DestinationMissing);
}

// Each unreadable file goes to a name of its own; no earlier copy is ever
// replaced, not even one whose name the user took.
TEST_F(PreferencesFileTest, EveryUnreadableFileIsSetAsideWholeUnderANewName)
{
    const QString first = PreferencesBackupPath(path());
    // The user's own file takes the -3 name before any setting aside starts.
    const QString users = path() + ".unreadable-3";
    const QByteArray usersCopy = "the user's own copy\n";
    {
        QFile file(users);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(usersCopy);
    }
    const QByteArray edits[] = {"first edit\n", "second edit\n", "third edit\n"};
    // The first copy takes the plain backup name and the second -2. Because -3 is taken, the third
    // goes to -4.
    const QString expected[] = {first, path() + ".unreadable-2", path() + ".unreadable-4"};
    for (int i = 0; i < 3; ++i) {
        WriteBytes(edits[i]);
        SetAsideUnreadablePreferences(path());
        EXPECT_FALSE(QFile::exists(path()));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ReadBytes(expected[i]), edits[i]) << expected[i].toStdString();
    EXPECT_EQ(ReadBytes(users), usersCopy);
    // Three copies plus the user's file; the original name is empty after each move.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);
}

// Names held by a symbolic link, to a file or to nothing, and by a folder:
// the file passes them by. Nothing is written through a link, and what each
// name held is still there as it was.
TEST_F(PreferencesFileTest, SettingAsideNeverFollowsOrReplacesWhatHoldsAName)
{
    const QString first = PreferencesBackupPath(path());
    const QString elsewhere = dir.filePath("elsewhere.txt");
    const QString nowhere = dir.filePath("nowhere.txt");
    {
        QFile file(elsewhere);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's other file\n");
    }
    // A dangling link, a link to a real file and a folder take the first three names, so the file
    // must go to -4.
    ASSERT_TRUE(QFile::link(nowhere, first));
    ASSERT_TRUE(QFile::link(elsewhere, first + "-2"));
    ASSERT_TRUE(QDir().mkdir(first + "-3"));
    WriteBytes("an edit\n");

    EXPECT_EQ(SetAsideUnreadablePreferences(path()), first + "-4");
    EXPECT_EQ(ReadBytes(first + "-4"), "an edit\n");
    EXPECT_FALSE(QFile::exists(path()));
    // The dangling link's target still does not exist: nothing was written through it.
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_EQ(QFileInfo(first).symLinkTarget(), nowhere);
    EXPECT_EQ(QFileInfo(first + "-2").symLinkTarget(), elsewhere);
    EXPECT_EQ(ReadBytes(elsewhere), "the user's other file\n");
    EXPECT_TRUE(QFileInfo(first + "-3").isDir());
}

// Every name taken: the file stays where it was, as it was.
TEST_F(PreferencesFileTest, NoFreeNameLeavesTheFileInPlace)
{
    const QString first = PreferencesBackupPath(path());
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere.txt"), first));
    // With the link on the first name, the files -2 to 1000 take every name the search tries, so
    // no name is left.
    for (int n = 2; n <= 1000; ++n) {
        QFile taken(first + QStringLiteral("-%1").arg(n));
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    }
    WriteBytes("an edit\n");
    EXPECT_EQ(SetAsideUnreadablePreferences(path()), QString());
    EXPECT_EQ(ReadBytes(path()), "an edit\n");
    // The last name tried is still empty, so it was not written over either.
    EXPECT_EQ(ReadBytes(first + "-1000"), QByteArray());
}

TEST_F(PreferencesFileTest, SettingAsideSaysWhereTheFileWent)
{
    WriteBytes("an edit\n");
    EXPECT_EQ(SetAsideUnreadablePreferences(path()), PreferencesBackupPath(path()));
    WriteBytes("another edit\n");
    // The first name now holds the earlier edit, so the second one goes to -2.
    EXPECT_EQ(SetAsideUnreadablePreferences(path()), PreferencesBackupPath(path()) + "-2");
    // Nothing to move: nothing moved, and no name is given.
    EXPECT_EQ(SetAsideUnreadablePreferences(path()), QString());
}

} // namespace
