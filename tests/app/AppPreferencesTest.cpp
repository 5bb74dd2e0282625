#include "app/App.h"
#include "FakeRunWindow.h"
#include "files/PreferencesFile.h"
#include "files/PreferencesFormat.h"
#include "i18n/AutoLangModule.h"
#include "i18n/RadudBasic.h"
#include "recent/OpenRecentModule_200.h"
#include "support/ParamNames.h"
#include "support/RecordingMessages.h"
#include "support/ScrambledSettings.h"
#include "support/TestFiles.h"
#include "update/SparkleModule.h"
#include "update/UpdateTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PutBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class AppPreferencesTest : public ::testing::Test {
protected:
    App& app = App::instance();
    RecordingMessages messages;

    void SetUp() override
    {
        radud().Langage = 0;
        radud().SetLangage();
        radud().MWTop = 140;
        radud().MWLeft = 60;
        app.SetStartUpDefaults();
        RemovePreferencesAndTheirCopies();
    }

    void TearDown() override { RemovePreferencesAndTheirCopies(); }

    void RemovePreferencesAndTheirCopies() const
    {
        QDir(app.PrefFile).removeRecursively();
        QFile::remove(app.PrefFile);
        const QFileInfo file(app.PrefFile);
        for (const QString& name :
             file.dir().entryList({file.fileName() + QStringLiteral(".unreadable*")}, QDir::Files))
            QFile::remove(file.dir().filePath(name));
    }

    // A new launch: the program's own start-up over whatever the settings
    // hold, so every value checked afterwards came from the start-up.
    void Relaunch()
    {
        ScrambleSettings(app);
        app.Event_Open();
    }

    // With the check at start switched on, the start-up announces the check;
    // anything else shown is a fault of the preferences file.
    QStringList ShownBesidesTheUpdateCheck() const
    {
        QStringList texts;
        for (const auto& box : messages.shown) {
            if (box.warning || box.text != updateTexts().StrWarningForUpdate)
                texts << box.text;
        }
        return texts;
    }
};

TEST_F(AppPreferencesTest, FileLivesInVantorelleUnderTheConfigurationFolder)
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    EXPECT_EQ(app.PrefFile, config + "/Vantorelle/MacPrefsOrbivelle.txt");
    EXPECT_TRUE(QDir(config + "/Vantorelle").exists());
}

TEST_F(AppPreferencesTest, FirstLaunchWritesTheDefaultsWithoutAMessage)
{
    app.ReadPreferences();
    EXPECT_TRUE(messages.shown.isEmpty());
    const QByteArray lang = QByteArray::number(AutoLangModule::AutomaticValue());
    const QByteArray expected =
        "PrefsVersion\n8\nRef Length\n135.00000\nUnits\n0\nLangage\n" + lang +
        "\nOrientation\n1\nOld MW position\n140\n60\nNbrRecents\n0\n-1\n"
        "CheckAtStart\nfalse\n1\nSkyBackground\ntrue\nSpacecraft\n0\n"
        "Colors\n255\n0\n0\n0\n255\n0\n0\n0\n255\n"
        "Visibility\ntrue\ntrue\ntrue\nPenSize\n1\n1\n1\n"
        "Rotations\n4.100000e+00\n8.300000e+00\nDelayToStart\n0\n";
    EXPECT_EQ(Bytes(app.PrefFile), expected);
}

TEST_F(AppPreferencesTest, ChangedSettingsSurviveARelaunch)
{
    app.Longueur = 150.5;
    app.Unit = 1;
    app.Orientation = 2;
    radud().Langage = 2;
    AutoLangModule::instance().Automatic = false;
    radud().MWTop = 300;
    radud().MWLeft = 5;
    OpenRecentModule_200& recents = OpenRecentModule_200::instance();
    recents.AddRecent("/home/ann/Inits/run one.txt");
    recents.AddRecent("/home/ann/Données/Übung.txt");
    recents.AddRecent("/home/ann/Inits/run three.txt");
    SparkleModule::instance().CheckAtStart = true;
    QTemporaryDir pictures;
    const QString sky = pictures.filePath("ciel étoilé.png");
    QImage skyPicture(16, 8, QImage::Format_RGB32);
    skyPicture.fill(QColor(20, 30, 200));
    ASSERT_TRUE(skyPicture.save(sky));
    app.SkyBackgroundIsStandard = false;
    app.SkyPictAbsolutePath = sky;
    app.SpaceCraft = 2;
    app.Color1 = QColor(10, 20, 30);
    app.Color2 = QColor(40, 50, 60);
    app.Color3 = QColor(70, 80, 90);
    app.PenVis2 = false;
    app.PenSize3 = 4;
    app.RotationP2 = 2.5;
    app.RotationP3 = 6.75;
    app.DelayToStart = 3;
    ASSERT_TRUE(app.WritePreferences());

    Relaunch();
    EXPECT_TRUE(ShownBesidesTheUpdateCheck().isEmpty());
    EXPECT_EQ(app.Longueur, 150.5);
    EXPECT_EQ(app.Scale, 150.5 / 500);
    EXPECT_EQ(app.Unit, 1);
    EXPECT_EQ(app.Orientation, 2);
    EXPECT_EQ(radud().Langage, 2);
    EXPECT_FALSE(AutoLangModule::instance().Automatic);
    EXPECT_EQ(radud().MWTop, 300);
    EXPECT_EQ(radud().MWLeft, 5);
    EXPECT_EQ(recents.FilePathName,
              (QStringList{"/home/ann/Inits/run one.txt", "/home/ann/Données/Übung.txt",
                           "/home/ann/Inits/run three.txt"}));
    EXPECT_EQ(recents.NbrRecents, 3);
    EXPECT_TRUE(SparkleModule::instance().CheckAtStart);
    EXPECT_FALSE(app.SkyBackgroundIsStandard);
    EXPECT_EQ(app.SkyPictAbsolutePath, sky);
    EXPECT_EQ(app.SpaceCraft, 2);
    EXPECT_EQ(app.Color1, QColor(10, 20, 30));
    EXPECT_EQ(app.Color2, QColor(40, 50, 60));
    EXPECT_EQ(app.Color3, QColor(70, 80, 90));
    EXPECT_TRUE(app.PenVis1);
    EXPECT_FALSE(app.PenVis2);
    EXPECT_EQ(app.PenSize3, 4);
    EXPECT_EQ(app.RotationP2, 2.5);
    EXPECT_EQ(app.RotationP3, 6.75);
    EXPECT_EQ(app.DelayToStart, 3);
}

// The program's own file with its recent-files count made far too large, as
// a hand edit or a damaged disk block leaves it: the recent menu lists the
// two files and nothing else, every later value is the file's, and a
// rewrite stores the same.
TEST_F(AppPreferencesTest, OversizedRecentCountListsOnlyTheRecentFiles)
{
    OpenRecentModule_200& recents = OpenRecentModule_200::instance();
    const QStringList paths{"/home/ann/Inits/run one.txt", "/home/ann/Inits/run two.txt"};
    for (const QString& path : paths)
        recents.AddRecent(path);
    app.RotationP2 = 2.5;
    app.DelayToStart = 3;
    ASSERT_TRUE(app.WritePreferences());
    QList<QByteArray> lines = Bytes(app.PrefFile).split('\n');
    ASSERT_EQ(lines[13], "NbrRecents");
    ASSERT_EQ(lines[14], "2");

    for (const QByteArray count : {"2147483647", "99999999999", "1e300", "3"}) {
        lines[14] = count;
        PutBytes(app.PrefFile, lines.join('\n'));
        Relaunch();
        EXPECT_TRUE(ShownBesidesTheUpdateCheck().isEmpty()) << count.constData();
        EXPECT_EQ(recents.FilePathName, paths) << count.constData();
        EXPECT_EQ(app.RotationP2, 2.5) << count.constData();
        EXPECT_EQ(app.DelayToStart, 3) << count.constData();
        ASSERT_TRUE(app.WritePreferences());
        EXPECT_EQ(Bytes(app.PrefFile).split('\n')[14], "2") << count.constData();
    }
}

// A hand edit of the lines after the recent paths.
enum class TailEdit {
    None,
    PictureLineDeleted,      // a user sky whose picture line is gone
    StandardSkyFlagOne,      // the standard sky's flag written "1"
    StandardSkyFlagYes,      // the standard sky's flag written "yes"
    FixedLinesAppendedAgain, // "CheckAtStart" to the start delay copied at the end
};

struct RecentBlockCase {
    const char* paths;   // the recent paths, oldest first, separated by '|'
    const char* count;   // the count line as edited; "n" is the true count
    TailEdit edit = TailEdit::None;

    friend void PrintTo(const RecentBlockCase& c, std::ostream* os)
    {
        *os << "count \"" << c.count << "\" over " << c.paths << ", edit "
            << static_cast<int>(c.edit);
    }
};

class AppPreferencesRecentBlock : public AppPreferencesTest,
                                  public ::testing::WithParamInterface<RecentBlockCase> { };

// The line of the sky flag in a file as split, whatever the paths hold.
qsizetype SkyFlagLine(const QList<QByteArray>& lines)
{
    return lines.lastIndexOf("SkyBackground") + 1;
}

// The file with the edit made; the lines split at '\n', the last one empty.
QList<QByteArray> Edited(QList<QByteArray> lines, TailEdit edit)
{
    switch (edit) {
    case TailEdit::None:
        break;
    case TailEdit::PictureLineDeleted:
        lines.removeAt(SkyFlagLine(lines) + 1);
        break;
    case TailEdit::StandardSkyFlagOne:
        lines[SkyFlagLine(lines)] = "1";
        break;
    case TailEdit::StandardSkyFlagYes:
        lines[SkyFlagLine(lines)] = "yes";
        break;
    case TailEdit::FixedLinesAppendedAgain: {
        const qsizetype checkAtStart = lines.lastIndexOf("CheckAtStart");
        const QList<QByteArray> fixed = lines.mid(checkAtStart, lines.size() - 1 - checkAtStart);
        lines.removeLast();
        lines << fixed << QByteArray();
        break;
    }
    }
    return lines;
}

// The program's own file with the update check on, a default entry of 1,
// spacecraft 2, rotations 2.5 and 6.75 and a start delay of 3, its
// recent-files count, and the lines after them, edited by hand: the paths
// between the count and the fixed lines after them are the recent files
// whatever they hold, every later value is the file's, and the file written
// again is the one first written, line for line. A user sky whose picture
// line is gone has no picture to show: the sky is the standard one, and the
// file is written again so.
TEST_P(AppPreferencesRecentBlock, EveryLaterValueIsReadAndThePathsAreWrittenBack)
{
    const QStringList paths = QString::fromUtf8(GetParam().paths).split(u'|');
    const TailEdit edit = GetParam().edit;
    OpenRecentModule_200& recents = OpenRecentModule_200::instance();
    for (const QString& path : paths)
        recents.AddRecent(path);
    recents.IndexDefaultRecent = 1;
    SparkleModule::instance().CheckAtStart = true;
    app.SpaceCraft = 2;
    app.RotationP2 = 2.5;
    app.RotationP3 = 6.75;
    app.DelayToStart = 3;
    app.PenSize2 = 4;
    if (edit == TailEdit::PictureLineDeleted) {
        app.SkyBackgroundIsStandard = false;
        app.SkyPictAbsolutePath = QStringLiteral("/home/ann/Pictures/sky.png");
    }
    ASSERT_TRUE(app.WritePreferences());
    const QByteArray written = Bytes(app.PrefFile);
    QList<QByteArray> lines = written.split('\n');
    ASSERT_EQ(lines[13], "NbrRecents");
    ASSERT_EQ(lines[14], QByteArray::number(paths.size()));
    ASSERT_EQ(lines.mid(15, paths.size()).join('\n'), paths.join(u'\n').toUtf8())
        << "every path is written as it is";

    const QByteArray count = GetParam().count;
    lines[14] = count == "n" ? QByteArray::number(paths.size()) : count;
    PutBytes(app.PrefFile, Edited(lines, edit).join('\n'));
    Relaunch();
    EXPECT_TRUE(ShownBesidesTheUpdateCheck().isEmpty());
    EXPECT_EQ(recents.FilePathName, paths);
    EXPECT_EQ(recents.IndexDefaultRecent, 1);
    EXPECT_TRUE(SparkleModule::instance().CheckAtStart);
    EXPECT_TRUE(AutoLangModule::instance().Automatic);
    EXPECT_TRUE(app.SkyBackgroundIsStandard);
    EXPECT_EQ(app.SpaceCraft, 2);
    EXPECT_EQ(app.RotationP2, 2.5);
    EXPECT_EQ(app.RotationP3, 6.75);
    EXPECT_EQ(app.DelayToStart, 3);
    EXPECT_EQ(app.PenSize2, 4);

    QList<QByteArray> expected = written.split('\n');
    if (edit == TailEdit::PictureLineDeleted) {
        const qsizetype flag = SkyFlagLine(expected);
        expected[flag] = "true";
        expected.removeAt(flag + 1);
    }
    ASSERT_TRUE(app.WritePreferences());
    const QList<QByteArray> rewritten = Bytes(app.PrefFile).split('\n');
    ASSERT_EQ(rewritten.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rewritten[i], expected[i]) << "line " << i + 1;
}

constexpr const char* kRecentPathSets[] = {
    "/home/ann/Inits/run one.txt|/home/ann/Inits/run two.txt",
    "1TB:Users:ann:Inits:Lagrange.txt|/home/ann/Inits/run two.txt",
    "2026 runs/two.txt|3body/x.txt|.5 runs/x.txt|1e3",
    // Lines that look like the ones after the paths.
    "CheckAtStart|-1|true||SkyBackground|0",
};

constexpr const char* kRecentCounts[] = {"n", "1", "0", "5", "99", "-1", "nan", "abc", ""};

constexpr TailEdit kTailEdits[] = {TailEdit::PictureLineDeleted, TailEdit::StandardSkyFlagOne,
                                   TailEdit::StandardSkyFlagYes,
                                   TailEdit::FixedLinesAppendedAgain};

// Each path set under each count; then each edit of the lines after the
// paths over the paths that read as numbers and the ones that copy labels,
// under the true count, a smaller one and a larger one.
std::vector<RecentBlockCase> RecentBlockCases()
{
    std::vector<RecentBlockCase> cases;
    for (const char* paths : kRecentPathSets) {
        for (const char* count : kRecentCounts)
            cases.push_back({paths, count});
    }
    for (const TailEdit edit : kTailEdits) {
        for (const char* paths : {kRecentPathSets[2], kRecentPathSets[3]}) {
            for (const char* count : {"n", "1", "99"})
                cases.push_back({paths, count, edit});
        }
    }
    return cases;
}

std::string RecentBlockCaseName(const ::testing::TestParamInfo<RecentBlockCase>& info)
{
    static const char* const editNames[] = {"", "PictureLineDeleted", "SkyFlagOne", "SkyFlagYes",
                                            "FixedLinesTwice"};
    const RecentBlockCase& c = info.param;
    std::size_t set = 0;
    while (std::string_view(kRecentPathSets[set]) != c.paths)
        ++set;
    return editNames[static_cast<int>(c.edit)] + ("Paths" + std::to_string(set)) + "Count"
        + (std::string_view(c.count) == "n" ? std::string("AsWritten") : CaseName(c.count));
}

INSTANTIATE_TEST_SUITE_P(Files, AppPreferencesRecentBlock, ::testing::ValuesIn(RecentBlockCases()),
                         RecentBlockCaseName);

// Seventeen paths under a count of 3: the list keeps the newest fifteen, in
// the file's order, and the values after them are the file's.
TEST_F(AppPreferencesTest, LongListUnderASmallCountKeepsTheNewestFifteen)
{
    PreferencesRecord record;
    record.TakeSettingsFrom(app);
    for (int k = 1; k <= 17; ++k)
        record.RecentPaths << QStringLiteral("%1 runs/Inits/run.txt").arg(k);
    record.DelayToStart = 3;
    QStringList lines = PreferencesLines(record);
    ASSERT_EQ(lines[14], "17");
    lines[14] = "3";
    PutBytes(app.PrefFile, (lines.join(u'\n') + u'\n').toUtf8());
    Relaunch();
    EXPECT_TRUE(ShownBesidesTheUpdateCheck().isEmpty());
    EXPECT_EQ(OpenRecentModule_200::instance().FilePathName, record.RecentPaths.mid(2));
    EXPECT_EQ(app.DelayToStart, 3);
}

TEST_F(AppPreferencesTest, VersionTwoFileLoadsAndIsNotRewritten)
{
    const QByteArray handWritten =
        "PrefsVersion\r\n2\r\nRef Length\r\n120,00000\r\nUnits\r\n0\r\nLangage\r\n1\r\n"
        "Orientation\r\n1\r\nOld MW position\r\n50\r\n-20\r\n"
        "NbrRecents\r\n1\r\n/data/Inits/old.txt\r\n-1\r\nCheckAtStart\r\ntrue\r\n";
    PutBytes(app.PrefFile, handWritten);
    Relaunch();
    EXPECT_TRUE(ShownBesidesTheUpdateCheck().isEmpty());
    EXPECT_EQ(Bytes(app.PrefFile), handWritten);
    EXPECT_EQ(app.Longueur, 120.0);
    EXPECT_EQ(radud().Langage, 1);
    EXPECT_TRUE(AutoLangModule::instance().Automatic);
    EXPECT_EQ(radud().MWTop, 100);
    EXPECT_EQ(radud().MWLeft, -20);
    EXPECT_EQ(OpenRecentModule_200::instance().FilePathName, QStringList{"/data/Inits/old.txt"});
    EXPECT_TRUE(SparkleModule::instance().CheckAtStart);
    EXPECT_TRUE(app.SkyBackgroundIsStandard);
    EXPECT_EQ(app.RotationP3, 8.3);
}

TEST_F(AppPreferencesTest, CorruptFileGivesOneMessageACleanFileAndABackup)
{
    const QByteArray garbage = "\x89PNG\r\n\x1a\n\x00\x00 not preferences at all";
    PutBytes(app.PrefFile, garbage);
    Relaunch();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].warning);
    EXPECT_EQ(messages.shown[0].title, "Warning !");
    EXPECT_EQ(messages.shown[0].text, "MacPrefsOrbivelle.txt. Read error.");
    EXPECT_EQ(Bytes(PreferencesBackupPath(app.PrefFile)), garbage);

    PreferencesRecord rewritten;
    ASSERT_EQ(ReadPreferencesFile(app.PrefFile, rewritten, 0).status,
              PreferencesFileRead::Status::Ok);
    EXPECT_EQ(rewritten.Longueur, 135.0);

    messages.shown.clear();
    Relaunch();
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(AppPreferencesTest, EachUnreadableFileAtAStartIsKeptBesideTheOthers)
{
    const QByteArray first = "my first hand edit, no preferences\n";
    const QByteArray second = "my second hand edit, no preferences\n";
    PutBytes(app.PrefFile, first);
    Relaunch();
    PutBytes(app.PrefFile, second);
    Relaunch();
    EXPECT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(Bytes(PreferencesBackupPath(app.PrefFile)), first);
    EXPECT_EQ(Bytes(PreferencesBackupPath(app.PrefFile) + "-2"), second);
}

// Every backup name taken: the unreadable file stays where it is, one
// message says it is kept as it is, and no later write replaces it in this
// run. The next start, with a name free again, sets it aside as usual.
TEST_F(AppPreferencesTest, UnreadableFileThatCannotBeSetAsideIsNeverWrittenOver)
{
    const QByteArray edited = "my hand edit, no preferences\n";
    PutBytes(app.PrefFile, edited);
    const QString first = PreferencesBackupPath(app.PrefFile);
    PutBytes(first, "taken\n");
    for (int n = 2; n <= 1000; ++n)
        PutBytes(first + QStringLiteral("-%1").arg(n), "taken\n");

    Relaunch();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].title, "Warning !");
    EXPECT_EQ(messages.shown[0].text,
              "MacPrefsOrbivelle.txt. Read error. The file could not be moved aside, so it is left "
              "as it is: settings changed from now on will not be saved.");
    EXPECT_EQ(Bytes(app.PrefFile), edited);

    app.DelayToStart = 5;
    OpenRecentModule_200::instance().AddRecent("/home/ann/Inits/run.txt");
    EXPECT_FALSE(app.WritePreferences());
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(Bytes(app.PrefFile), edited);
    EXPECT_EQ(Bytes(first), "taken\n");

    QFile::remove(first + "-1000");
    messages.shown.clear();
    Relaunch();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "MacPrefsOrbivelle.txt. Read error.");
    EXPECT_EQ(Bytes(first + "-1000"), edited);
    EXPECT_TRUE(app.WritePreferences());
}

// Files that hold no preferences at all: a binary file of 4 KB, whose line
// breaks would give enough lines, and a text without a single number.
QByteArray BinaryFile()
{
    QByteArray bytes;
    quint32 state = 2024;
    while (bytes.size() < 4096) {
        state = state * 1103515245u + 12345u;
        bytes.append(char(state >> 16));
        if (bytes.size() % 97 == 0)
            bytes.append("\ntrue\n");
    }
    return bytes;
}

QByteArray NoNumberFile()
{
    QByteArray bytes;
    for (int i = 0; i < 60; ++i)
        bytes += i % 3 ? "true\n" : "some words\n";
    return bytes;
}

class AppPreferencesNotAFile : public AppPreferencesTest,
                               public ::testing::WithParamInterface<QByteArray (*)()> { };

TEST_P(AppPreferencesNotAFile, GivesOneMessageTheDefaultsAndABackup)
{
    const QByteArray bytes = GetParam()();
    PutBytes(app.PrefFile, bytes);
    Relaunch();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "MacPrefsOrbivelle.txt. Read error.");
    EXPECT_EQ(Bytes(PreferencesBackupPath(app.PrefFile)), bytes);

    PreferencesRecord defaults;
    PreferencesRecord rewritten;
    ASSERT_EQ(ReadPreferencesFile(app.PrefFile, rewritten, 0).status,
              PreferencesFileRead::Status::Ok);
    EXPECT_EQ(rewritten.CheckAtStart, defaults.CheckAtStart);
    EXPECT_EQ(rewritten.Longueur, defaults.Longueur);
    EXPECT_EQ(rewritten.RecentPaths, QStringList());
    EXPECT_EQ(rewritten.SkyBackgroundIsStandard, true);
    EXPECT_EQ(rewritten.PenVis1, true);
    EXPECT_EQ(rewritten.Orientation, defaults.Orientation);
}

INSTANTIATE_TEST_SUITE_P(Files, AppPreferencesNotAFile, ::testing::Values(&BinaryFile, &NoNumberFile),
                         [](const auto& info) { return info.index == 0 ? "Binary" : "NoNumber"; });

TEST_F(AppPreferencesTest, TruncatedFileIsRewrittenFromWhatWasRead)
{
    PutBytes(app.PrefFile,
             "PrefsVersion\n8\nRef Length\n140.00000\nUnits\n0\nLangage\n0\nOrientation\n2\n"
             "Old MW position\n200\n10\nNbrRecents\n3\n/a/one.txt\n/a/two.txt\n");
    Relaunch();
    EXPECT_EQ(messages.shown.size(), 1);
    PreferencesRecord rewritten;
    ASSERT_EQ(ReadPreferencesFile(app.PrefFile, rewritten, 0).status,
              PreferencesFileRead::Status::Ok);
    EXPECT_EQ(rewritten.Longueur, 140.0);
    EXPECT_EQ(rewritten.Orientation, 2);
    // The list ends with the file: cut short, it is not taken (the user's
    // file is kept beside, whole).
    EXPECT_EQ(rewritten.RecentPaths, QStringList());
    EXPECT_EQ(OpenRecentModule_200::instance().FilePathName, QStringList());
    EXPECT_EQ(rewritten.SpaceCraft, 0);
}

TEST_F(AppPreferencesTest, WriteOverAFolderShowsTheErrorAndKeepsIt)
{
    ASSERT_TRUE(QDir().mkpath(app.PrefFile + "/keep"));
    EXPECT_FALSE(app.WritePreferences());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].title, "Warning !");
    EXPECT_TRUE(messages.shown[0].text.startsWith("MacPrefsOrbivelle.txt: "));
    EXPECT_TRUE(QDir(app.PrefFile + "/keep").exists());
    EXPECT_TRUE(app.PreferencesFileInUse);
}

TEST_F(AppPreferencesTest, FailedWriteLeavesTheOldFileWhole)
{
    // The file to be replaced stands in a folder nobody may write into.
    const QTemporaryDir dir;
    LockedFolder lock(dir.path(), QStringLiteral("MacPrefsOrbivelle.txt"), "old preferences\n");
    if (!lock.locked)
        GTEST_SKIP() << "this system lets the test write into any folder";
    const QString kept = app.PrefFile;
    app.PrefFile = lock.filePath;
    app.DelayToStart = 1;
    EXPECT_FALSE(app.WritePreferences());
    app.PrefFile = kept;
    lock.Unlock();
    EXPECT_EQ(Bytes(lock.filePath), "old preferences\n");
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.startsWith("MacPrefsOrbivelle.txt: "))
        << messages.shown[0].text.toStdString();
}

TEST_F(AppPreferencesTest, WriteWhereTheFolderIsGoneIsReported)
{
    app.PrefFile = app.PrefsFolder + "/gone/MacPrefsOrbivelle.txt";
    EXPECT_FALSE(app.WritePreferences());
    app.SetStartUpDefaults();
    EXPECT_FALSE(QFile::exists(app.PrefsFolder + "/gone"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "MacPrefsOrbivelle.txt: Destination does not exist");
}

// A preferences file that cannot be opened is reported once, saying it is
// kept as it is, and no later write in this run tries to replace it.
TEST_F(AppPreferencesTest, FolderAtTheFilesPlaceIsReportedAndNotTouched)
{
    ASSERT_TRUE(QDir().mkpath(app.PrefFile + "/keep"));
    Relaunch();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.startsWith("MacPrefsOrbivelle.txt: "));
    EXPECT_TRUE(messages.shown[0].text.endsWith(
        ". The file is left as it is: settings changed from now on will not be saved."))
        << messages.shown[0].text.toStdString();
    EXPECT_TRUE(QDir(app.PrefFile + "/keep").exists());
    EXPECT_FALSE(QFile::exists(PreferencesBackupPath(app.PrefFile)));

    app.DelayToStart = 5;
    EXPECT_FALSE(app.WritePreferences());
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(QDir(app.PrefFile + "/keep").exists());
}

TEST_F(AppPreferencesTest, WindowPositionIsWrittenFromTheWindowNotFromTheCopiesRead)
{
    PutBytes(app.PrefFile,
             "PrefsVersion\n2\nRef Length\n135.00000\nUnits\n0\nLangage\n0\n"
             "Orientation\n1\nOld MW position\n50\n-20\nNbrRecents\n0\n-1\n"
             "CheckAtStart\nfalse\n");
    FakeRunWindow window;
    window.Position = QPoint(12, 34);
    app.SetRunWindow(&window);
    Relaunch();
    EXPECT_EQ(radud().MWTop, 100);
    EXPECT_EQ(radud().MWLeft, -20);
    EXPECT_EQ(window.Position, QPoint(12, 34));

    ASSERT_TRUE(app.WritePreferences());
    app.SetRunWindow(nullptr);
    const QList<QByteArray> lines = Bytes(app.PrefFile).split('\n');
    ASSERT_GE(lines.size(), 13);
    EXPECT_EQ(lines[10], "Old MW position");
    EXPECT_EQ(lines[11], "34");
    EXPECT_EQ(lines[12], "12");
}

// Nothing tells a killed save's leftover from the user's own copy of the
// preferences: every file beside them, however named and however old, is
// still there after a start.
TEST_F(AppPreferencesTest, StartUpLeavesEveryFileBesideThePreferencesAlone)
{
    QList<std::pair<QString, QByteArray>> copies;
    for (const char* suffix : {".backup", ".broken", ".before", ".cKqjTi"}) {
        const QString path = app.PrefFile + QLatin1String(suffix);
        const QByteArray bytes = "my copy " + QByteArray(suffix) + "\n";
        PutBytes(path, bytes);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addDays(-30), QFileDevice::FileModificationTime);
        copies.append({path, bytes});
    }
    Relaunch();
    for (const auto& [path, bytes] : copies) {
        EXPECT_EQ(Bytes(path), bytes) << path.toStdString();
        QFile::remove(path);
    }
}

} // namespace
