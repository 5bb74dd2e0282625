/*
 * Tests reading and writing of conditions files. One version-2 text is the source, and versions 1
 * and 0 are derived from it by removing lines. Each text is written with a chosen line ending and
 * read back through ReadConditionsFile, whose result carries a file status and a parse status. The
 * refusal tests check that bad content is refused by the parse while the file read itself
 * succeeds. Further tests cover the size limit, missing files, writing back, save errors and
 * ConditionsShownName.
 */
#include "support/TestFiles.h"
#include "files/ConditionsFile.h"
#include "i18n/RadudBasic.h"
#include "files/FileErrorCode.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace {

// A version-2 file as a user could type it.
const char kVersion2[] = R"(Version
2
My own conditions
X(0)
+1.000000000e+00
Y(0)
-2.500000000e-01
X(1)
0.5
Y(1)
+0.000000000e+00
X(2)
-1.5
Y(2)
2
Vx(0)
+1.000000000e-01
Vy(0)
-0.2
Vx(1)
0.3
Vy(1)
-4.000000000e-01
Vx(2)
5e-1
Vy(2)
-0.6
Parameters type
4
Numerical time step:
+1.000000000e-03
Max time step:
2.000000000e-02
Sky width:
+6.000000000e+00
Initial contitions (0 = Lagrange, 1 = 8 orbits, 2 = Arbitraires, 3 = Pythagorian Conditions, 4 Criss-cross orbits, 5 System Sun-Earth-Jupiter, 6 From file
5
Numerical method (0 = Runge and Kutta, 1 = Adaptativ:
1
First trajectory color:
255
128
0
First trajectory thickness:
2
true
Second trajectory color:
10
20
30
Second trajectory thickness:
3
yes
Third trajectory color:
0
0
255
Third trajectory thickness:
1
false
Planets Radius
+1.00000000e+00
+2.00000000e+00
+5.00000000e-01
Planets Mass
+3.00000000e+00
+4.00000000e+00
+5.00000000e+00
)";

QStringList Version2Lines()
{
    // SkipEmptyParts drops the empty piece after the final newline, leaving 68 lines indexed from
    // 0. The state values sit at even indices 4 to 26, the time step value at 30, the method at
    // 38, the flags at 45, 52 and 59, the radii at 61 to 63 and the masses at 65 to 67.
    return QString::fromUtf8(kVersion2).split(u'\n', Qt::SkipEmptyParts);
}

// Version 1: version 2 less the three flag lines and with "1" as version.
QStringList Version1Lines()
{
    QStringList lines = Version2Lines();
    lines[1] = QStringLiteral("1");
    // Lines are removed from the highest index down, so each index still points at its line in the
    // version-2 list.
    lines.removeAt(59);
    lines.removeAt(52);
    lines.removeAt(45);
    return lines;
}

// Version 0: no header, a title that mentions "conditions", no largest step,
// no flags, no radius and mass blocks.
QStringList Version0Lines()
{
    // mid(0, 60) stops before the radius label at 60, dropping both the radius and mass blocks.
    // The removals run from the highest index down and end with the header pair, so the title
    // moves to index 0 and 53 lines remain.
    QStringList lines = Version2Lines().mid(0, 60);
    lines.removeAt(59);
    lines.removeAt(52);
    lines.removeAt(45);
    lines.removeAt(32); // Max time step value
    lines.removeAt(31); // Max time step label
    lines.removeAt(1);
    lines.removeAt(0);
    lines[0] = QStringLiteral("Old conditions of 2004");
    return lines;
}

class ConditionsFileTest : public ::testing::Test {
protected:
    QString PathOf(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Overwrites c.txt in the fixture's temporary folder with the lines joined by the given
    // terminator, then reads that file.
    ConditionsFileRead ReadLines(const QStringList& lines, const char* terminator = "\n")
    {
        WriteRawFile(PathOf("c.txt"), JoinLines(lines, terminator));
        return ReadConditionsFile(PathOf("c.txt"));
    }

    QTemporaryDir dir;
};

// These are the values all three versions keep, so each version test checks them in one place.
void ExpectCommonValues(const ConditionsRecord& r)
{
    const double state[12] = {1.0, -0.25, 0.5, 0.0, -1.5, 2.0, 0.1, -0.2, 0.3, -0.4, 0.5, -0.6};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(r.xInit[i], state[i]) << "xInit " << i;
    EXPECT_EQ(r.ParametersID, 4);
    EXPECT_EQ(r.PasInitial, 0.001);
    EXPECT_EQ(r.SkyWidth, 6.0);
    EXPECT_EQ(r.ConditionsID, 5);
    EXPECT_EQ(r.MethodeDeCalcul, 1);
    EXPECT_EQ(r.Traj[0].AColor, QColor(255, 128, 0));
    EXPECT_EQ(r.Traj[1].AColor, QColor(10, 20, 30));
    EXPECT_EQ(r.Traj[2].AColor, QColor(0, 0, 255));
    EXPECT_EQ(r.Traj[0].PenSize, 2);
    EXPECT_EQ(r.Traj[1].PenSize, 3);
    EXPECT_EQ(r.Traj[2].PenSize, 1);
}

} // namespace

TEST_F(ConditionsFileTest, VersionTwoLoadsWithItsValues)
{
    ASSERT_EQ(Version2Lines().size(), 68);
    const ConditionsFileRead read = ReadLines(Version2Lines());
    ASSERT_TRUE(read.Ok()) << read.parse.reason.toStdString();
    const ConditionsRecord& r = read.parse.record;
    EXPECT_EQ(r.ConditionsStr, "My own conditions");
    ExpectCommonValues(r);
    EXPECT_EQ(r.PasMax, 0.02);
    EXPECT_EQ(r.Traj[0].Visible, true);
    // Only the exact text true makes a trajectory visible; yes on the second flag reads as false.
    EXPECT_EQ(r.Traj[1].Visible, false); // a flag other than "true"
    EXPECT_EQ(r.Traj[2].Visible, false);
    EXPECT_EQ(r.Radius, (std::array<double, 3>{1.0, 2.0, 0.5}));
    EXPECT_EQ(r.Masse, (std::array<double, 3>{3.0, 4.0, 5.0}));
}

TEST_F(ConditionsFileTest, VersionOneLoadsWithoutFlags)
{
    ASSERT_EQ(Version1Lines().size(), 65);
    // Version 1 is written with CR LF line endings and version 0 below with CR alone, so both
    // terminators are exercised.
    const ConditionsFileRead read = ReadLines(Version1Lines(), "\r\n");
    ASSERT_TRUE(read.Ok()) << read.parse.reason.toStdString();
    const ConditionsRecord& r = read.parse.record;
    EXPECT_EQ(read.parse.version, 1);
    ExpectCommonValues(r);
    EXPECT_EQ(r.PasMax, 0.02);
    for (const ConditionsTrajectory& traj : r.Traj)
        EXPECT_FALSE(traj.Visible.has_value());
    EXPECT_EQ(r.Masse, (std::array<double, 3>{3.0, 4.0, 5.0}));
}

TEST_F(ConditionsFileTest, VersionZeroLoadsWithItsTitleLine)
{
    ASSERT_EQ(Version0Lines().size(), 53);
    const ConditionsFileRead read = ReadLines(Version0Lines(), "\r");
    ASSERT_TRUE(read.Ok()) << read.parse.reason.toStdString();
    const ConditionsRecord& r = read.parse.record;
    EXPECT_EQ(read.parse.version, 0);
    EXPECT_EQ(r.ConditionsStr, "Old conditions of 2004");
    ExpectCommonValues(r);
    // Version 0 has no largest-step, radius or mass lines, so these stay empty optionals rather
    // than becoming zero.
    EXPECT_FALSE(r.PasMax.has_value());
    EXPECT_FALSE(r.Radius.has_value());
    EXPECT_FALSE(r.Masse.has_value());
}

TEST_F(ConditionsFileTest, HeaderVersionsOutsideTheKnownOnes)
{
    QStringList three = Version2Lines();
    // A version number above 2 is read with the version-2 layout, masses included.
    three[1] = QStringLiteral("3");
    const ConditionsFileRead read3 = ReadLines(three);
    ASSERT_TRUE(read3.Ok());
    EXPECT_EQ(read3.parse.record.Masse, (std::array<double, 3>{3.0, 4.0, 5.0}));

    // "Version" then "0": the version-0 layout from the fourth line on.
    QStringList zero = Version0Lines();
    zero[0] = QStringLiteral("Some title");
    // The lines are prepended in reverse order, giving Version, then 0, then the title.
    zero.prepend(QStringLiteral("0"));
    zero.prepend(QStringLiteral("Version"));
    const ConditionsFileRead read0 = ReadLines(zero);
    ASSERT_TRUE(read0.Ok()) << read0.parse.reason.toStdString();
    EXPECT_EQ(read0.parse.version, 0);
    EXPECT_EQ(read0.parse.record.ConditionsStr, "Some title");
    ExpectCommonValues(read0.parse.record);
}

TEST_F(ConditionsFileTest, DecimalCommasAreRead)
{
    QStringList lines = Version2Lines();
    // Only lines that start with a digit or a sign are values; labels and the title are left as
    // they are.
    for (QString& line : lines) {
        if (!line.isEmpty() && (line[0].isDigit() || line[0] == u'+' || line[0] == u'-'))
            line.replace(u'.', u',');
    }
    ASSERT_EQ(lines[6], "-2,500000000e-01");
    const ConditionsFileRead read = ReadLines(lines);
    ASSERT_TRUE(read.Ok()) << read.parse.reason.toStdString();
    ExpectCommonValues(read.parse.record);
    EXPECT_EQ(read.parse.record.PasMax, 0.02);
    EXPECT_EQ(read.parse.record.Radius, (std::array<double, 3>{1.0, 2.0, 0.5}));
}

TEST_F(ConditionsFileTest, BadFilesAreRefused)
{
    using S = ConditionsParse::Status;
    QStringList garbageValue = Version2Lines();
    garbageValue[30] = QStringLiteral("fast");
    QStringList badMethod = Version2Lines();
    badMethod[38] = QStringLiteral("2");
    QStringList noStep = Version2Lines();
    noStep[30] = QStringLiteral("0");
    QStringList negativeMass = Version2Lines();
    negativeMass[66] = QStringLiteral("-1");
    QStringList zeroRadius = Version2Lines();
    zeroRadius[62] = QStringLiteral("0");
    QStringList infiniteState = Version2Lines();
    infiniteState[8] = QStringLiteral("1e999");
    struct Case {
        const char* name;
        QStringList lines;
        S status;
    };
    // Unreadable covers missing lines and text where a number must be. NotConditions covers a file
    // that does not look like a conditions file at all. Invalid covers numbers that parse but fall
    // outside what a run accepts: method 2, a zero step, a negative mass, a zero radius, and
    // 1e999, which overflows to infinity.
    const Case cases[] = {
        {"empty", {}, S::Unreadable},
        {"truncated in the masses", Version2Lines().mid(0, 67), S::Unreadable},
        {"truncated in the state", Version2Lines().mid(0, 12), S::Unreadable},
        {"version 1 without its masses", Version1Lines().mid(0, 62), S::Unreadable},
        {"garbage", {"PNG", "\x01\x02", "zzz"}, S::NotConditions},
        {"no number where one must be", garbageValue, S::Unreadable},
        {"version not a number", {"Version", "two", "title"}, S::Unreadable},
        {"method 2", badMethod, S::Invalid},
        {"step 0", noStep, S::Invalid},
        {"negative mass", negativeMass, S::Invalid},
        {"zero radius", zeroRadius, S::Invalid},
        {"infinite position", infiniteState, S::Invalid},
    };
    for (const Case& c : cases) {
        const ConditionsFileRead read = ReadLines(c.lines);
        EXPECT_FALSE(read.Ok()) << c.name;
        // The file itself was read, so the refusal comes from the parse.
        EXPECT_EQ(read.file, TextFileRead::Status::Ok) << c.name;
        EXPECT_EQ(read.parse.status, c.status) << c.name;
    }
}

TEST_F(ConditionsFileTest, OverSizeAndMissingFilesAreRefused)
{
    QByteArray big = JoinLines(Version2Lines());
    // Appending as many spaces as the whole limit to real content puts the file over the limit,
    // whatever the content's length.
    big += QByteArray(kConditionsFileMaxBytes, ' ');
    WriteRawFile(PathOf("big.txt"), big);
    const ConditionsFileRead tooBig = ReadConditionsFile(PathOf("big.txt"));
    EXPECT_FALSE(tooBig.Ok());
    EXPECT_EQ(tooBig.file, TextFileRead::Status::TooLarge);

    const ConditionsFileRead missing = ReadConditionsFile(PathOf("none.txt"));
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.file, TextFileRead::Status::Missing);
}

TEST_F(ConditionsFileTest, WrittenFileReadsBackAsWritten)
{
    const ConditionsFileRead first = ReadLines(Version2Lines());
    ASSERT_TRUE(first.Ok());
    ASSERT_TRUE(WriteConditionsFile(PathOf("again.txt"), first.parse.record).ok);
    const ConditionsFileRead again = ReadConditionsFile(PathOf("again.txt"));
    ASSERT_TRUE(again.Ok());
    // The records are compared through the lines each would write, so the round trip is checked on
    // the written form.
    EXPECT_EQ(ConditionsFileLines(again.parse.record), ConditionsFileLines(first.parse.record));
}

TEST_F(ConditionsFileTest, SaveIntoAMissingFolderReports)
{
    // The folder gone is never created, so the write must report its destination as missing.
    const TextFileWrite write =
        WriteConditionsFile(PathOf("gone") + QStringLiteral("/x.txt"), ConditionsRecord{});
    EXPECT_FALSE(write.ok);
    EXPECT_EQ(write.errorCode, FileErrorCode::DestinationMissing);
}

TEST_F(ConditionsFileTest, SaveIntoALockedFolderReportsAndKeepsTheOldFile)
{
    LockedFolder lock(dir.path(), QStringLiteral("Inits.txt"), "old contents\n");
    const QString& path = lock.filePath;
    if (!lock.locked)
        GTEST_SKIP() << "this system lets the test write into any folder";
    const TextFileWrite write = WriteConditionsFile(path, ConditionsRecord{});
    // The folder is unlocked before any check, so it is open again whatever the checks find.
    lock.Unlock();
    EXPECT_FALSE(write.ok);
    EXPECT_EQ(write.errorCode, FileErrorCode::AccessDenied);
    EXPECT_EQ(ReadRawFile(path), "old contents\n");
    // The failed save leaves the old contents in place and no other file behind in the locked
    // folder.
    EXPECT_EQ(QDir(dir.path() + "/locked").entryList(QDir::Files), QStringList{"Inits.txt"});
}

TEST(ConditionsShownName, FileNameWithoutItsLastExtension)
{
    // Only the last extension is stripped. A point in a folder name is ignored, a trailing point
    // goes, and a name that starts with its only point stays whole.
    const std::pair<const char*, const char*> cases[] = {
        {"/a/b/Inits(31.12.09 15h45mn7s).txt", "Inits(31.12.09 15h45mn7s)"},
        {"/a/b.c/NoPoint", "NoPoint"},
        {"Figure8.txt", "Figure8"},
        {"/a/run.backup.txt", "run.backup"},
        {"/a/ends with a point.", "ends with a point"},
        {"/a/.hidden", ".hidden"},
    };
    for (const auto& [path, shown] : cases)
        EXPECT_EQ(ConditionsShownName(QString::fromUtf8(path)), QString::fromUtf8(shown)) << path;
}

// The name the save dialog suggests comes back whole, whatever the locale
// wrote its date and time with.
TEST(ConditionsShownName, SuggestedNamesAreShownWholeInEveryLocale)
{
    const QDateTime when(QDate(2026, 12, 13), QTime(6, 49, 5));
    for (const char* name : {"de_DE", "fr_FR", "en_US", "en_GB", "ja_JP", "C"}) {
        // Each stamp is built with that locale's formatting and may contain points, which must not
        // be taken for an extension.
        const QString stamped = "Inits" + RadudBasic::GetTimeStamp(when, QLocale(QString::fromLatin1(name)));
        EXPECT_EQ(ConditionsShownName("/home/ann/Inits/" + stamped + ".txt"), stamped) << name;
    }
}
