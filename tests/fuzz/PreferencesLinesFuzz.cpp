#include "FuzzCheck.h"

#include "files/FileNumbers.h"
#include "files/PreferencesFormat.h"
#include "files/TextLines.h"

#include <QByteArray>

#include <array>
#include <cmath>
#include <tuple>
#include <cstddef>
#include <cstdint>

namespace {

bool AnyLineHoldsANumber(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (LeadingNumber(line))
            return true;
    }
    return false;
}

bool Usable(const PreferencesRecord& rec)
{
    return std::isfinite(rec.Longueur) && rec.Longueur > 0.0 && std::isfinite(rec.RotationP2)
        && std::isfinite(rec.RotationP3) && rec.Langage >= 0 && rec.Langage <= 2
        && rec.SpaceCraft >= 0 && rec.SpaceCraft <= 3 && rec.PenSize1 >= 1
        && rec.PenSize2 >= 1 && rec.PenSize3 >= 1 && rec.DelayToStart >= 0
        && rec.Color1.isValid() && rec.Color2.isValid()
        && rec.Color3.isValid();
}

// Every value the file holds is the same in both records.
bool SameRecord(const PreferencesRecord& a, const PreferencesRecord& b)
{
    const auto values = [](const PreferencesRecord& r) {
        return std::tie(r.PrefVersion, r.Longueur, r.Unit, r.Langage, r.Orientation, r.MWTop,
                        r.MWLeft, r.RecentPaths, r.IndexDefaultRecent, r.CheckAtStart, r.Automatic,
                        r.SkyBackgroundIsStandard, r.SkyPictAbsolutePath, r.SpaceCraft, r.Color1,
                        r.Color2, r.Color3, r.PenVis1, r.PenVis2, r.PenVis3, r.PenSize1, r.PenSize2,
                        r.PenSize3, r.RotationP2, r.RotationP3, r.DelayToStart);
    };
    return values(a) == values(b);
}

// The file as written with its recent-files count replaced.
QStringList WithRecentCount(QStringList lines, const QString& count)
{
    constexpr int kCountLine = 14; // 0-based, under "NbrRecents"
    lines[kCountLine] = count;
    return lines;
}

// A path that reads as one of the labels after the recent paths, which
// marks where they end.
bool HoldsALabel(const QStringList& paths)
{
    static const QStringList labels{"CheckAtStart", "SkyBackground", "Spacecraft", "Colors",
                                    "Visibility", "PenSize", "Rotations", "DelayToStart"};
    for (const QString& path : paths) {
        if (labels.contains(path.trimmed(), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Where a file ending among its paths is cut: right under the count, in
// the middle of the paths and before the last one. Paths that hold no label
// give the end of the paths no place to stand, so every cut among them is
// read alike; three of them, each under one of the larger counts in turn,
// show it without reading the file once per path and count.
std::array<qsizetype, 3> CutsAmongThePaths(std::int32_t paths)
{
    constexpr qsizetype kFirstPath = 15; // 0-based, under the count
    return {kFirstPath, kFirstPath + paths / 2, kFirstPath + paths - 1};
}

// Which counts an input is read under, taken from its own bytes: over a run
// every count is tried, a few for each input, so the fuzzer spends its time
// in the reader rather than reading one file again under thirteen counts.
std::uint32_t InputHash(const QByteArray& bytes)
{
    std::uint32_t hash = 2166136261u;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619u;
    return hash;
}

// The written file reads back as it was written, and is written again the
// same, with its recent-files count replaced by counts picked by pick:
// larger than the paths, smaller, negative or no number at all. A file
// ending among its paths under a count larger than them keeps none of
// them, unless a path reads as a label, which then ends the paths as the
// real one would.
void CheckRecentCounts(const QStringList& written, const PreferencesRecord& rec, std::uint32_t pick)
{
    const auto paths = static_cast<std::int32_t>(rec.RecentPaths.size());
    const QString larger[] = {QString::number(paths + 1), QStringLiteral("2147483647"),
                              QStringLiteral("99999999999"), QStringLiteral("1e300")};
    const QString other[] = {QString::number(paths), QStringLiteral("0"),
                             QString::number(paths / 2), QString::number(paths - 1),
                             QStringLiteral("-1"), QStringLiteral("-2147483648"),
                             QStringLiteral("nan"), QStringLiteral("abc"), QString()};
    const QString& largerCount = larger[pick % std::size(larger)];
    pick /= std::size(larger);
    if (paths > 0 && !HoldsALabel(rec.RecentPaths)) {
        const auto cuts = CutsAmongThePaths(paths);
        PreferencesRecord cutShort;
        const QStringList cut = WithRecentCount(written, largerCount).mid(0, cuts[pick % cuts.size()]);
        FUZZ_CHECK(!ParsePreferencesLines(cut, cutShort, 1).ok);
        FUZZ_CHECK(cutShort.RecentPaths.isEmpty());
    }
    pick /= 3;
    // Read under the count as written, the file is written again the same;
    // read under any other count, it gives the same record, and so the
    // same file, without writing it once per count. Paths that copy a label
    // may make a second place fit as well as the real one, which only the
    // count as written tells apart: under another the file still reads whole.
    PreferencesRecord asWritten;
    FUZZ_CHECK(ParsePreferencesLines(written, asWritten, 1).ok);
    FUZZ_CHECK(asWritten.RecentPaths == rec.RecentPaths);
    FUZZ_CHECK(PreferencesLines(asWritten) == written);
    const QString& smallerCount = other[pick % std::size(other)];
    const QString& otherCount = other[(pick / std::size(other)) % std::size(other)];
    for (const QString* count : {&largerCount, &smallerCount, &otherCount}) {
        PreferencesRecord back;
        const PreferencesParse read = ParsePreferencesLines(WithRecentCount(written, *count), back, 1);
        FUZZ_CHECK(read.ok);
        FUZZ_CHECK(SameRecord(back, asWritten) || HoldsALabel(rec.RecentPaths));
    }
}

// The record with the input's lines for its recent paths, whatever they
// hold, the sky picture path among them: every path that stays on one line
// is written and read back as it was, and the file the program then writes
// reads back the same under any count.
void CheckAnyPaths(const QStringList& lines, PreferencesRecord rec, std::uint32_t pick)
{
    constexpr qsizetype kMostPaths = 40;
    rec.RecentPaths = lines.mid(0, kMostPaths);
    if (!lines.isEmpty()) {
        rec.SkyBackgroundIsStandard = false;
        rec.SkyPictAbsolutePath = lines.last();
    }
    PreferencesRecord back;
    FUZZ_CHECK(ParsePreferencesLines(PreferencesLines(rec), back, 1).ok);
    FUZZ_CHECK(back.RecentPaths == rec.RecentPaths);
    FUZZ_CHECK(back.SkyPictAbsolutePath == rec.SkyPictAbsolutePath);
    const QStringList written = PreferencesLines(back);
    PreferencesRecord again;
    FUZZ_CHECK(ParsePreferencesLines(written, again, 1).ok);
    FUZZ_CHECK(PreferencesLines(again) == written);
    CheckRecentCounts(written, back, pick);
}

} // namespace

// Any file read as the preferences, as the reader takes it: a file that is
// not text is refused whole before any line is read; reading never throws;
// whatever it stored, before a failure or after a whole read, is usable; a
// file without a single number is refused and leaves every default. A
// current-version file accepted is written as the program writes it and
// read back the same, also with its recent-files count made wrong, and so
// is one whose recent paths are the input's lines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!IsText(bytes))
        return 0;
    const QStringList lines = SplitTextLines(bytes);
    PreferencesRecord rec;
    const PreferencesParse read = ParsePreferencesLines(lines, rec, 1);
    FUZZ_CHECK(Usable(rec));
    if (!AnyLineHoldsANumber(lines)) {
        FUZZ_CHECK(!read.ok);
        FUZZ_CHECK(PreferencesLines(rec) == PreferencesLines(PreferencesRecord()));
    }
    const std::uint32_t pick = InputHash(bytes);
    CheckAnyPaths(lines, rec, pick);
    if (!read.ok || read.version < 8)
        return 0;

    const QStringList written = PreferencesLines(rec);
    PreferencesRecord back;
    const PreferencesParse again = ParsePreferencesLines(written, back, 1);
    FUZZ_CHECK(again.ok && again.version == 8);
    FUZZ_CHECK(PreferencesLines(back) == written);
    FUZZ_CHECK(back.RecentPaths == rec.RecentPaths);
    CheckRecentCounts(written, rec, pick >> 16);
    return 0;
}
