#include "files/FileNumbers.h"
#include "files/PreferencesFormat.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <limits>
#include <string>

namespace {

// The lines a first launch writes on a French system whose window stands at
// (top 120, left 30).
const QStringList kFirstLaunch{
    "PrefsVersion", "8",
    "Ref Length", "135.00000",
    "Units", "0",
    "Langage", "1",
    "Orientation", "1",
    "Old MW position", "120", "30",
    "NbrRecents", "0", "-1",
    "CheckAtStart", "false",
    "1",
    "SkyBackground", "true",
    "Spacecraft", "0",
    "Colors", "255", "0", "0", "0", "255", "0", "0", "0", "255",
    "Visibility", "true", "true", "true",
    "PenSize", "1", "1", "1",
    "Rotations", "4.100000e+00", "8.300000e+00",
    "DelayToStart", "0",
};

PreferencesRecord FirstLaunchRecord()
{
    PreferencesRecord rec;
    rec.Langage = 1;
    rec.MWTop = 120;
    rec.MWLeft = 30;
    return rec;
}

// A record whose every value differs from its default.
PreferencesRecord ChangedRecord()
{
    PreferencesRecord rec;
    rec.Longueur = 142.25;
    rec.Unit = 1;
    rec.Langage = 2;
    rec.Orientation = 2;
    rec.MWTop = 230;
    rec.MWLeft = -20;
    rec.RecentPaths = {"/home/ann/Inits/first run.txt", "/home/ann/Données/Übung 2.txt",
                       "/tmp/Inits(3).txt"};
    rec.IndexDefaultRecent = 1;
    rec.CheckAtStart = true;
    rec.Automatic = false;
    rec.SkyBackgroundIsStandard = false;
    rec.SkyPictAbsolutePath = "/home/ann/Bilder/Himmel über mir.png";
    rec.SpaceCraft = 3;
    rec.Color1 = QColor(1, 2, 3);
    rec.Color2 = QColor(250, 128, 0);
    rec.Color3 = QColor(17, 0, 200);
    rec.PenVis1 = false;
    rec.PenVis2 = true;
    rec.PenVis3 = false;
    rec.PenSize1 = 2;
    rec.PenSize2 = 5;
    rec.PenSize3 = 9;
    rec.RotationP2 = 3.25;
    rec.RotationP3 = -12.5;
    rec.DelayToStart = 7;
    return rec;
}

void ExpectSameRecord(const PreferencesRecord& a, const PreferencesRecord& b)
{
    EXPECT_EQ(a.Longueur, b.Longueur);
    EXPECT_EQ(a.Unit, b.Unit);
    EXPECT_EQ(a.Langage, b.Langage);
    EXPECT_EQ(a.Orientation, b.Orientation);
    EXPECT_EQ(a.MWTop, b.MWTop);
    EXPECT_EQ(a.MWLeft, b.MWLeft);
    EXPECT_EQ(a.RecentPaths, b.RecentPaths);
    EXPECT_EQ(a.IndexDefaultRecent, b.IndexDefaultRecent);
    EXPECT_EQ(a.CheckAtStart, b.CheckAtStart);
    EXPECT_EQ(a.Automatic, b.Automatic);
    EXPECT_EQ(a.SkyBackgroundIsStandard, b.SkyBackgroundIsStandard);
    EXPECT_EQ(a.SkyPictAbsolutePath, b.SkyPictAbsolutePath);
    EXPECT_EQ(a.SpaceCraft, b.SpaceCraft);
    EXPECT_EQ(a.Color1, b.Color1);
    EXPECT_EQ(a.Color2, b.Color2);
    EXPECT_EQ(a.Color3, b.Color3);
    EXPECT_EQ(a.PenVis1, b.PenVis1);
    EXPECT_EQ(a.PenVis2, b.PenVis2);
    EXPECT_EQ(a.PenVis3, b.PenVis3);
    EXPECT_EQ(a.PenSize1, b.PenSize1);
    EXPECT_EQ(a.PenSize2, b.PenSize2);
    EXPECT_EQ(a.PenSize3, b.PenSize3);
    EXPECT_EQ(a.RotationP2, b.RotationP2);
    EXPECT_EQ(a.RotationP3, b.RotationP3);
    EXPECT_EQ(a.DelayToStart, b.DelayToStart);
}

PreferencesParse Parse(const QStringList& lines, PreferencesRecord& rec, int automatic = 0)
{
    return ParsePreferencesLines(lines, rec, automatic);
}

TEST(PreferencesFormat, FirstLaunchFileLineByLine)
{
    const QStringList lines = PreferencesLines(FirstLaunchRecord());
    ASSERT_EQ(lines.size(), 46);
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], kFirstLaunch[i]) << "line " << i + 1;
}

TEST(PreferencesFormat, EveryValueComesBackInEachLanguage)
{
    for (int langage = 0; langage <= 2; ++langage) {
        PreferencesRecord written = ChangedRecord();
        written.Langage = langage;
        PreferencesRecord read;
        ASSERT_TRUE(Parse(PreferencesLines(written), read).ok);
        ExpectSameRecord(read, written);
    }
}

TEST(PreferencesFormat, UserSkyPictureAddsOnePathLine)
{
    PreferencesRecord rec = FirstLaunchRecord();
    rec.SkyBackgroundIsStandard = false;
    rec.SkyPictAbsolutePath = "/pics/sky.jpg";
    const QStringList lines = PreferencesLines(rec);
    ASSERT_EQ(lines.size(), 47);
    EXPECT_EQ(lines[20], "false");
    EXPECT_EQ(lines[21], "/pics/sky.jpg");
    EXPECT_EQ(lines[22], "Spacecraft");
}

TEST(PreferencesFormat, RecentPathsAreWrittenOldestFirstAfterTheirCount)
{
    PreferencesRecord rec = FirstLaunchRecord();
    rec.RecentPaths = {"/a.txt", "/b c.txt"};
    const QStringList lines = PreferencesLines(rec);
    ASSERT_EQ(lines.size(), 48);
    EXPECT_EQ(lines.mid(13, 5), (QStringList{"NbrRecents", "2", "/a.txt", "/b c.txt", "-1"}));
}

// A path with a line break would shift every later line: it is never
// written. Every other path is written and read back as it is, a number or
// a label among them.
TEST(PreferencesFormat, OnlyPathsThatWouldNotStayOnOneLineAreLeftOut)
{
    PreferencesRecord rec = FirstLaunchRecord();
    rec.RecentPaths = {"/a.txt", "/evil\nPrefsVersion", "12 runs/b.txt", "-1", "CheckAtStart",
                       "", " 7 ", "/c.txt"};
    rec.SkyBackgroundIsStandard = false;
    rec.SkyPictAbsolutePath = "/sky\r.png";
    PreferencesRecord read;
    ASSERT_TRUE(Parse(PreferencesLines(rec), read).ok);
    EXPECT_EQ(read.RecentPaths,
              (QStringList{"/a.txt", "12 runs/b.txt", "-1", "CheckAtStart", "", " 7 ", "/c.txt"}));
    EXPECT_TRUE(read.SkyBackgroundIsStandard);
    EXPECT_EQ(read.DelayToStart, 0);
    EXPECT_EQ(PreferencesLines(rec).size(), 46 + 7);
}

TEST(PreferencesFormat, WindowTopIsAtLeast100AndLeftAsStored)
{
    QStringList lines = kFirstLaunch;
    lines[11] = "50";
    lines[12] = "-20";
    PreferencesRecord rec;
    ASSERT_TRUE(Parse(lines, rec).ok);
    EXPECT_EQ(rec.MWTop, 100);
    EXPECT_EQ(rec.MWLeft, -20);
}

TEST(PreferencesFormat, AutomaticFlagChoosesBetweenFileAndSystemLanguage)
{
    QStringList lines = kFirstLaunch;
    lines[7] = "2";

    lines[18] = "0";
    PreferencesRecord fixed;
    ASSERT_TRUE(Parse(lines, fixed, 1).ok);
    EXPECT_FALSE(fixed.Automatic);
    EXPECT_EQ(fixed.Langage, 2);

    lines[18] = "1";
    PreferencesRecord automatic;
    automatic.Automatic = false;
    ASSERT_TRUE(Parse(lines, automatic, 1).ok);
    EXPECT_TRUE(automatic.Automatic);
    EXPECT_EQ(automatic.Langage, 1);
}

// Versions 2 and below, 0 and negative ones included, are read through the
// update flag.
class PreferencesOldVersion : public ::testing::TestWithParam<const char*> { };

TEST_P(PreferencesOldVersion, ReadsThroughTheUpdateFlagOnly)
{
    const QStringList lines{
        "PrefsVersion", GetParam(), "Ref Length", "140.5", "Units", "1", "Langage", "2",
        "Orientation", "2", "Old MW position", "150", "40",
        "NbrRecents", "1", "/home/bo/Inits/x.txt", "3",
        "CheckAtStart", "true",
        // What follows belongs to later versions and must be ignored.
        "0", "SkyBackground", "false", "/never.png"};
    PreferencesRecord rec;
    ASSERT_TRUE(Parse(lines, rec, 0).ok);
    EXPECT_EQ(rec.Longueur, 140.5);
    EXPECT_EQ(rec.Unit, 1);
    EXPECT_EQ(rec.Langage, 2);
    EXPECT_EQ(rec.Orientation, 2);
    EXPECT_EQ(rec.RecentPaths, QStringList{"/home/bo/Inits/x.txt"});
    EXPECT_TRUE(rec.CheckAtStart);
    EXPECT_TRUE(rec.Automatic);
    EXPECT_TRUE(rec.SkyBackgroundIsStandard);
    EXPECT_EQ(rec.SkyPictAbsolutePath, "");
    EXPECT_EQ(rec.IndexDefaultRecent, 3);
}

INSTANTIATE_TEST_SUITE_P(Versions, PreferencesOldVersion, ::testing::Values("2", "0", "-1"),
                         [](const auto& info) { return CaseName(info.param); });

TEST(PreferencesFormat, VersionFiveKeepsTheLaterDefaults)
{
    QStringList lines = PreferencesLines(ChangedRecord());
    lines[1] = "5";
    PreferencesRecord rec;
    ASSERT_TRUE(Parse(lines, rec).ok);
    EXPECT_EQ(rec.SpaceCraft, 3);
    const PreferencesRecord defaults;
    EXPECT_EQ(rec.Color1, defaults.Color1);
    EXPECT_EQ(rec.PenVis1, true);
    EXPECT_EQ(rec.PenSize3, 1);
    EXPECT_EQ(rec.RotationP2, 4.1);
    EXPECT_EQ(rec.DelayToStart, 0);
}

TEST(PreferencesFormat, LaterVersionIsReadAsEightAndExtraLinesIgnored)
{
    QStringList lines = PreferencesLines(ChangedRecord());
    lines[1] = "9";
    lines << "NewBlock" << "whatever";
    PreferencesRecord rec;
    ASSERT_TRUE(Parse(lines, rec).ok);
    ExpectSameRecord(rec, ChangedRecord());
}

TEST(PreferencesFormat, CommaDecimalsAndOtherLabelsAreRead)
{
    QStringList lines = PreferencesLines(ChangedRecord());
    for (QString& line : lines)
        if (line == "142.25000" || line.endsWith("e+00") || line.endsWith("e+01"))
            line.replace('.', ',');
    lines[0] = "Version of the preferences";
    lines[4] = "Einheiten";
    PreferencesRecord rec;
    ASSERT_TRUE(Parse(lines, rec).ok);
    ExpectSameRecord(rec, ChangedRecord());
}

TEST(PreferencesFormat, OnlyTrueInAnyCaseIsTrue)
{
    QStringList lines = kFirstLaunch;
    lines[34] = "TRUE";
    lines[35] = "yes";
    lines[36] = "1";
    PreferencesRecord rec;
    ASSERT_TRUE(Parse(lines, rec).ok);
    EXPECT_TRUE(rec.PenVis1);
    EXPECT_FALSE(rec.PenVis2);
    EXPECT_FALSE(rec.PenVis3);
}

TEST(PreferencesFormat, SkyLineOtherThanTrueTakesTheNextLineAsPath)
{
    QStringList lines = kFirstLaunch;
    lines[20] = "no";
    lines.insert(21, "/pics/mine.png");
    PreferencesRecord rec;
    ASSERT_TRUE(Parse(lines, rec).ok);
    EXPECT_FALSE(rec.SkyBackgroundIsStandard);
    EXPECT_EQ(rec.SkyPictAbsolutePath, "/pics/mine.png");
}

struct SkyLinesCase {
    const char* name;
    const char* flag;
    const char* pictureLine; // nullptr: no line between the flag and "Spacecraft"
    bool standard;
    const char* path;
};

class PreferencesSkyLines : public ::testing::TestWithParam<SkyLinesCase> { };

// The sky lines in each form a hand edit leaves, under the true count and a
// wrong one: the recent paths and every value after the sky are read all
// the same; a picture path is taken only under a flag other than "true".
TEST_P(PreferencesSkyLines, CostNoPathAndNoLaterValue)
{
    PreferencesRecord written = ChangedRecord();
    written.SkyBackgroundIsStandard = true;
    QStringList lines = PreferencesLines(written);
    const qsizetype flag = lines.indexOf("SkyBackground") + 1;
    lines[flag] = GetParam().flag;
    if (GetParam().pictureLine)
        lines.insert(flag + 1, GetParam().pictureLine);
    PreferencesRecord expected = written;
    expected.SkyBackgroundIsStandard = GetParam().standard;
    expected.SkyPictAbsolutePath = GetParam().path;
    for (const char* count : {"3", "1", "40"}) {
        SCOPED_TRACE(count);
        lines[14] = count;
        PreferencesRecord rec;
        ASSERT_TRUE(Parse(lines, rec).ok);
        ExpectSameRecord(rec, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, PreferencesSkyLines,
    ::testing::Values(
        SkyLinesCase{"Standard", "true", nullptr, true, ""},
        SkyLinesCase{"Picture", "false", "/pics/mine.png", false, "/pics/mine.png"},
        SkyLinesCase{"PictureUnderNo", "no", "/pics/mine.png", false, "/pics/mine.png"},
        SkyLinesCase{"PictureLineDeleted", "false", nullptr, true, ""},
        SkyLinesCase{"StandardWrittenYes", "yes", nullptr, true, ""},
        SkyLinesCase{"StandardWrittenOne", "1", nullptr, true, ""},
        SkyLinesCase{"PictureLineLeftUnderTrue", "TRUE", "/pics/left over.png", true, ""},
        SkyLinesCase{"PictureNamedLikeTheNextLabel", "false", "Spacecraft", false, "Spacecraft"}),
    [](const auto& info) { return std::string(info.param.name); });

struct OutOfRangeCase {
    int line;          // 0-based line of kFirstLaunch to replace
    const char* text;
};

class PreferencesOutOfRange : public ::testing::TestWithParam<OutOfRangeCase> { };

TEST_P(PreferencesOutOfRange, SenselessValuesKeepTheirDefaults)
{
    QStringList lines = kFirstLaunch;
    lines[18] = "0"; // the file's language counts
    lines[GetParam().line] = GetParam().text;
    PreferencesRecord rec = FirstLaunchRecord();
    ASSERT_TRUE(Parse(lines, rec).ok);
    PreferencesRecord expected = FirstLaunchRecord();
    expected.Automatic = false;
    ExpectSameRecord(rec, expected);
}

INSTANTIATE_TEST_SUITE_P(Values, PreferencesOutOfRange,
    ::testing::Values(
        OutOfRangeCase{3, "0"},        // length not above 0
        OutOfRangeCase{3, "-5.5"},
        OutOfRangeCase{3, "1e999"},    // not finite
        OutOfRangeCase{7, "3"},        // language
        OutOfRangeCase{7, "-1"},
        OutOfRangeCase{22, "4"},       // spacecraft
        OutOfRangeCase{22, "-1"},
        OutOfRangeCase{38, "0"},       // pen width
        OutOfRangeCase{40, "-3"},
        OutOfRangeCase{42, "1e999"},   // rotation not finite
        OutOfRangeCase{43, "-1e999"},
        OutOfRangeCase{45, "-2"}),     // start delay
    [](const auto& info) { return "Line" + std::to_string(info.param.line) + "Is" + CaseName(info.param.text); });

TEST(PreferencesFormat, ColourComponentsAreClamped)
{
    QStringList lines = kFirstLaunch;
    lines[24] = "300";
    lines[25] = "-5";
    lines[26] = "128";
    PreferencesRecord rec;
    ASSERT_TRUE(Parse(lines, rec).ok);
    EXPECT_EQ(rec.Color1, QColor(255, 0, 128));
}

TEST(PreferencesFormat, EmptyOrGarbageFailsAtTheStart)
{
    PreferencesRecord rec;
    const PreferencesParse empty = Parse({}, rec);
    EXPECT_FALSE(empty.ok);
    EXPECT_EQ(empty.failedLine, 1);

    const PreferencesParse garbage = Parse({"\x01\x02garbage", "not a version"}, rec);
    EXPECT_FALSE(garbage.ok);
    EXPECT_EQ(garbage.failedLine, 2);
    ExpectSameRecord(rec, PreferencesRecord());
}

TEST(PreferencesFormat, TruncatedFileKeepsWhatWasReadBeforeTheEnd)
{
    const QStringList full = PreferencesLines(ChangedRecord());
    // Cut inside the recent paths: the first two paths are there, but a
    // list cut short is not the user's list, and none of it is taken.
    const QStringList cut = full.mid(0, 17);
    PreferencesRecord rec = FirstLaunchRecord();
    rec.RecentPaths = {"/the/list/before.txt"};
    const PreferencesParse parse = Parse(cut, rec);
    EXPECT_FALSE(parse.ok);
    EXPECT_EQ(parse.failedLine, 18);
    EXPECT_EQ(rec.Longueur, 142.25);
    EXPECT_EQ(rec.MWTop, 230);
    EXPECT_EQ(rec.RecentPaths, QStringList{"/the/list/before.txt"});
    EXPECT_EQ(rec.IndexDefaultRecent, -1);
    EXPECT_FALSE(rec.CheckAtStart);
    EXPECT_EQ(rec.SpaceCraft, 0);
}

TEST(PreferencesFormat, MissingLastLineIsAFailure)
{
    QStringList lines = kFirstLaunch;
    lines.removeLast();
    PreferencesRecord rec;
    const PreferencesParse parse = Parse(lines, rec);
    EXPECT_FALSE(parse.ok);
    EXPECT_EQ(parse.failedLine, 46);
    EXPECT_EQ(rec.RotationP3, 8.3);
}

struct NoNumberCase {
    int line;          // 0-based line of the changed record's file to replace
    const char* text;
    std::function<void(PreferencesRecord&)> expect; // the value the line gives

    friend void PrintTo(const NoNumberCase& c, std::ostream* os)
    {
        *os << "line " << c.line + 1 << " \"" << c.text << '"';
    }
};

class PreferencesLineWithoutNumber : public ::testing::TestWithParam<NoNumberCase> { };

// The line's value is 0, or the default where 0 makes no sense, and every
// later line is still read.
TEST_P(PreferencesLineWithoutNumber, ReadsAsZeroAndReadingGoesOn)
{
    QStringList lines = PreferencesLines(ChangedRecord());
    lines[GetParam().line] = GetParam().text;
    PreferencesRecord rec = FirstLaunchRecord();
    const PreferencesParse parse = Parse(lines, rec);
    EXPECT_TRUE(parse.ok) << parse.failedLine << ": " << parse.reason.toStdString();
    PreferencesRecord expected = ChangedRecord();
    GetParam().expect(expected);
    ExpectSameRecord(rec, expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, PreferencesLineWithoutNumber,
    ::testing::Values(
        NoNumberCase{3, "nan", [](PreferencesRecord& r) { r.Longueur = 135.0; }},
        NoNumberCase{3, "cm", [](PreferencesRecord& r) { r.Longueur = 135.0; }},
        NoNumberCase{5, "inf", [](PreferencesRecord& r) { r.Unit = 0; }},
        NoNumberCase{7, "", [](PreferencesRecord& r) { r.Langage = 0; }},
        NoNumberCase{9, "portrait", [](PreferencesRecord& r) { r.Orientation = 0; }},
        NoNumberCase{11, "top", [](PreferencesRecord& r) { r.MWTop = 100; }},
        NoNumberCase{12, "-", [](PreferencesRecord& r) { r.MWLeft = 0; }},
        NoNumberCase{18, "none", [](PreferencesRecord& r) { r.IndexDefaultRecent = 0; }},
        NoNumberCase{28, "red", [](PreferencesRecord& r) { r.Color1 = QColor(0, 2, 3); }},
        NoNumberCase{42, "thin", [](PreferencesRecord& r) { r.PenSize1 = 1; }},
        NoNumberCase{46, "NaN", [](PreferencesRecord& r) { r.RotationP2 = 0.0; }},
        NoNumberCase{49, "soon", [](PreferencesRecord& r) { r.DelayToStart = 0; }}),
    [](const auto& info) { return "Line" + std::to_string(info.param.line + 1) + "_" + std::to_string(info.index); });

TEST(PreferencesFormat, RecentCountWithoutNumberMeansNoRecentFile)
{
    QStringList lines = kFirstLaunch;
    lines[14] = "several";
    PreferencesRecord rec = FirstLaunchRecord();
    ASSERT_TRUE(Parse(lines, rec).ok);
    PreferencesRecord expected = FirstLaunchRecord();
    ASSERT_TRUE(Parse(kFirstLaunch, expected).ok);
    ExpectSameRecord(rec, expected);
}

TEST(PreferencesFormat, HugeWholeNumbersSaturate)
{
    QStringList lines = kFirstLaunch;
    lines[45] = "1e999";
    lines[12] = "-1e999";
    PreferencesRecord rec = FirstLaunchRecord();
    ASSERT_TRUE(Parse(lines, rec).ok);
    EXPECT_EQ(rec.DelayToStart, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(rec.MWLeft, std::numeric_limits<std::int32_t>::min());
}

// Lines enough for every block, and not one number among the values: no
// preferences file, read as none at all.
TEST(PreferencesFormat, NoNumberInAnyValueLineIsAFailureThatKeepsTheDefaults)
{
    QStringList words;
    for (int i = 0; i < 80; ++i)
        words << (i % 2 ? "true" : "/home/ann/a path");
    QStringList labelsOnly = kFirstLaunch;
    for (QString& line : labelsOnly) {
        if (LeadingNumber(line))
            line = "false";
    }
    for (const QStringList& lines : {words, labelsOnly}) {
        PreferencesRecord rec = FirstLaunchRecord();
        const PreferencesParse parse = Parse(lines, rec);
        EXPECT_FALSE(parse.ok);
        EXPECT_EQ(parse.failedLine, 2);
        ExpectSameRecord(rec, FirstLaunchRecord());
    }
    // One number is enough for a file to be read on as before.
    QStringList oneNumber = labelsOnly;
    oneNumber[1] = "8";
    PreferencesRecord rec = FirstLaunchRecord();
    EXPECT_TRUE(Parse(oneNumber, rec).ok);
}

struct RecentCountCase {
    const char* count;
    int pathLines; // the paths really under it

    friend void PrintTo(const RecentCountCase& c, std::ostream* os)
    {
        *os << "count " << c.count << " over " << c.pathLines << " path lines";
    }
};

// The paths under a recent-files count that does not match them, read with
// that count; the record written is the file's.
PreferencesParse ParseWithRecentCount(const RecentCountCase& c, PreferencesRecord& written,
                                      PreferencesRecord& rec)
{
    written = ChangedRecord();
    written.RecentPaths = written.RecentPaths.mid(0, c.pathLines);
    QStringList lines = PreferencesLines(written);
    EXPECT_EQ(lines[13], "NbrRecents");
    lines[14] = c.count;
    rec = FirstLaunchRecord();
    return Parse(lines, rec);
}

std::string RecentCountCaseName(const ::testing::TestParamInfo<RecentCountCase>& info)
{
    return "Count" + CaseName(info.param.count) + "With" + std::to_string(info.param.pathLines)
        + "PathLines";
}

class PreferencesNegativeRecentCount : public ::testing::TestWithParam<RecentCountCase> { };

// The paths there are, and every later value from its own line.
TEST_P(PreferencesNegativeRecentCount, KeepsThePathsAndReadsOnAtTheRightLine)
{
    PreferencesRecord written;
    PreferencesRecord rec;
    const PreferencesParse parse = ParseWithRecentCount(GetParam(), written, rec);
    EXPECT_TRUE(parse.ok) << parse.failedLine << ": " << parse.reason.toStdString();
    ExpectSameRecord(rec, written);
}

INSTANTIATE_TEST_SUITE_P(Counts, PreferencesNegativeRecentCount,
    ::testing::Values(RecentCountCase{"-3", 0}, RecentCountCase{"-3", 2},
                      RecentCountCase{"-1", 3}, RecentCountCase{"-2147483648", 1},
                      RecentCountCase{"-1e999", 3}),
    RecentCountCaseName);

class PreferencesOversizedRecentCount : public ::testing::TestWithParam<RecentCountCase> { };

// The paths there are, and every later value from its own line: no label or
// value line is ever taken for a recent file.
TEST_P(PreferencesOversizedRecentCount, TakesThePathsThereAreAndReadsOnAtTheRightLine)
{
    PreferencesRecord written;
    PreferencesRecord rec;
    const PreferencesParse parse = ParseWithRecentCount(GetParam(), written, rec);
    EXPECT_TRUE(parse.ok) << parse.failedLine << ": " << parse.reason.toStdString();
    ExpectSameRecord(rec, written);
}

INSTANTIATE_TEST_SUITE_P(Counts, PreferencesOversizedRecentCount,
    ::testing::Values(RecentCountCase{"2147483647", 3}, RecentCountCase{"99999999999", 2},
                      RecentCountCase{"1e300", 3}, RecentCountCase{"4", 3},
                      RecentCountCase{"3", 2}, RecentCountCase{"1", 0}),
    RecentCountCaseName);

// A count larger than the lines left: the file ends among the paths, and
// none of them is taken.
TEST(PreferencesFormat, OversizedCountAtTheEndOfTheFileTakesNoPath)
{
    const QStringList lines = PreferencesLines(ChangedRecord()).mid(0, 17);
    for (const char* count : {"4", "2147483647"}) {
        QStringList cut = lines;
        cut[14] = count;
        PreferencesRecord rec = FirstLaunchRecord();
        const PreferencesParse parse = Parse(cut, rec);
        EXPECT_FALSE(parse.ok);
        EXPECT_EQ(parse.failedLine, 18);
        EXPECT_TRUE(rec.RecentPaths.isEmpty()) << rec.RecentPaths.join(", ").toStdString();
    }
}

// Files of every version, as each wrote them, with recent paths that hold
// numbers and labels and a count that disagrees with them: the paths are
// the lines between the count and the fixed lines after them, and every
// value the version holds is read as with the right count.
TEST(PreferencesFormat, EveryVersionReadsItsPathsWhateverTheCount)
{
    PreferencesRecord written = ChangedRecord();
    written.RecentPaths = {"2026 runs/two.txt", "1TB:Users:ann:Inits:Lagrange.txt", "1e3",
                           "CheckAtStart", "-1"};
    const QStringList current = PreferencesLines(written);
    // The block each version ends with, in lines after the recent paths.
    const int ends[] = {0, 0, 2, 3, 6, 8, 26, 29, 31};
    for (int version = 2; version <= 8; ++version) {
        QStringList lines = current.mid(0, 15 + 5 + 1 + ends[version]);
        lines[1] = QString::number(version);
        PreferencesRecord expected = FirstLaunchRecord();
        ASSERT_TRUE(Parse(lines, expected).ok) << version;
        EXPECT_EQ(expected.RecentPaths, written.RecentPaths) << version;
        EXPECT_TRUE(expected.CheckAtStart) << version;
        EXPECT_EQ(expected.SpaceCraft, version >= 5 ? 3 : 0) << version;
        EXPECT_EQ(expected.DelayToStart, version >= 8 ? 7 : 0) << version;
        for (const char* count : {"0", "1", "4", "6", "40", "-5", "nan", ""}) {
            SCOPED_TRACE("version " + std::to_string(version) + ", count \"" + count + '"');
            lines[14] = count;
            PreferencesRecord rec = FirstLaunchRecord();
            const PreferencesParse parse = Parse(lines, rec);
            EXPECT_TRUE(parse.ok);
            ExpectSameRecord(rec, expected);
        }
    }
}

// Paths that are a whole copy of the lines after them. Under a count that
// points at no place where the labels stand, the copy is followed by the
// real lines, which end the file, so the copy is paths. Under the count
// that points at the copy, the copy is taken for the lines after the paths.
TEST(PreferencesFormat, PathsCopyingTheLinesAfterThemStayPathsUnlessCountedSo)
{
    const QStringList plain = PreferencesLines(ChangedRecord());
    PreferencesRecord written = ChangedRecord();
    written.RecentPaths = plain.mid(15 + 3);
    QStringList lines = PreferencesLines(written);
    PreferencesRecord countedAtTheCopy = written;
    countedAtTheCopy.RecentPaths.clear();
    const struct {
        const char* count;
        const PreferencesRecord& expected;
    } cases[] = {{"1", written}, {"nan", written}, {"0", countedAtTheCopy}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        lines[14] = c.count;
        PreferencesRecord rec = FirstLaunchRecord();
        ASSERT_TRUE(Parse(lines, rec).ok);
        ExpectSameRecord(rec, c.expected);
    }
}

} // namespace
