#include "files/PreferencesFormat.h"

#include "files/FileNumbers.h"
#include "files/PreferencesTail.h"
#include "files/RecentPathsBlock.h"
#include "files/TextLineStreams.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLowestWindowTop = 100;
constexpr int kLengthDecimals = 5;

// The paths under the recent-files count: every line down to the fixed
// part that follows them, whatever the paths hold and whatever the count
// says, so a wrong count never moves a later value. Only a file whose fixed
// labels are all gone is read by its count, a negative one being no path.
// A file ending inside the block fails with none of its paths taken.
QStringList ReadRecentPaths(TextLineReader& in, const QStringList& lines, std::int32_t count,
                            std::int32_t version, PreferencesTailReading& tail)
{
    const std::optional<RecentPathsBlock> block =
        FindRecentPathsBlock(lines, in.LinesRead(), count, version);
    if (block)
        tail.picturePath = block->picturePath;
    const int pathLines = block ? block->pathLines : std::max(count, 0);
    QStringList paths;
    for (int i = 0; i < pathLines; ++i)
        paths.append(in.ReadLine());
    return paths;
}

// A length is kept only when it is still above 0 as the writer keeps it,
// at five decimals, so a file read and written again reads back the same.
bool SensibleLength(double length)
{
    return std::isfinite(length) && length > 0
        && LeadingNumber(FormatFixedDecimals(length, kLengthDecimals)).value_or(0.0) > 0;
}

void ReadBlocks(TextLineReader& in, const QStringList& lines, PreferencesRecord& rec,
                int automaticLangage, std::int32_t& version)
{
    in.SkipLine();
    version = in.ReadInt();

    in.SkipLine();
    const double length = in.ReadReal();
    if (SensibleLength(length))
        rec.Longueur = length;

    in.SkipLine();
    rec.Unit = in.ReadInt();
    in.SkipLine();
    const std::int32_t langage = in.ReadInt();
    if (langage >= 0 && langage <= 2)
        rec.Langage = langage;
    in.SkipLine();
    rec.Orientation = in.ReadInt();

    in.SkipLine();
    rec.MWTop = std::max(in.ReadInt(), kLowestWindowTop);
    rec.MWLeft = in.ReadInt();

    in.SkipLine();
    const int numbersBefore = in.NumbersFound();
    std::int32_t count = in.ReadInt();
    if (in.NumbersFound() == numbersBefore)
        count = -1; // no number, so no count to go by
    PreferencesTailReading tail;
    tail.automaticLangage = automaticLangage;
    rec.RecentPaths = ReadRecentPaths(in, lines, count, version, tail);
    ReadPreferencesTail(in, rec, version, tail);
}

} // namespace

QStringList PreferencesLines(const PreferencesRecord& rec)
{
    TextLineWriter out;
    out.WriteLine(QStringLiteral("PrefsVersion"));
    out.WriteInt(rec.PrefVersion);
    out.WriteLine(QStringLiteral("Ref Length"));
    out.WriteLine(FormatFixedDecimals(rec.Longueur, kLengthDecimals));
    out.WriteLine(QStringLiteral("Units"));
    out.WriteInt(rec.Unit);
    out.WriteLine(QStringLiteral("Langage"));
    out.WriteInt(rec.Langage);
    out.WriteLine(QStringLiteral("Orientation"));
    out.WriteInt(rec.Orientation);
    out.WriteLine(QStringLiteral("Old MW position"));
    out.WriteInt(rec.MWTop);
    out.WriteInt(rec.MWLeft);

    QStringList paths;
    for (const QString& path : rec.RecentPaths)
        if (OneLineText(path))
            paths.append(path);
    out.WriteLine(QStringLiteral("NbrRecents"));
    out.WriteInt(static_cast<std::int32_t>(paths.size()));
    for (const QString& path : paths)
        out.WriteLine(path);
    WritePreferencesTail(out, rec);
    return out.Lines();
}

PreferencesParse ParsePreferencesLines(const QStringList& lines, PreferencesRecord& record,
                                       int automaticLangage)
{
    // A value line without a number is 0, as the conversion of its text
    // gives; only running out of lines is a failure.
    TextLineReader in(lines, MissingNumber::ReadsAsZero);
    const PreferencesRecord defaults = record;
    PreferencesParse result;
    try {
        ReadBlocks(in, lines, record, automaticLangage, result.version);
    } catch (const LineReadFailure& failure) {
        result.ok = false;
        result.failedLine = failure.lineNumber;
        result.reason = QString::fromUtf8(failure.what());
    }
    if (in.NumbersFound() == 0) {
        // Not a preferences file at all, not even its version: nothing of
        // it is taken, as when its version line failed.
        record = defaults;
        if (result.ok || result.failedLine > 2) {
            result.ok = false;
            result.failedLine = 2;
            result.reason = QStringLiteral("no value line holds a number");
        }
    }
    return result;
}
