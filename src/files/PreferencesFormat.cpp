#include "files/PreferencesFormat.h"

#include "files/FileNumbers.h"
#include "files/RecentPathsBlock.h"
#include "files/TextLineStreams.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLowestWindowTop = 100;
constexpr int kLengthDecimals = 5;

// Text the file keeps on one line of its own: no line break, which would
// shift every later line, and no NUL, which would make the file no text.
bool OneLineText(const QString& text)
{
    return !text.contains(u'\n') && !text.contains(u'\r') && !text.contains(QChar(0));
}

void KeepIf(bool sensible, std::int32_t value, std::int32_t& target)
{
    if (sensible)
        target = value;
}

void ReadPenWidth(TextLineReader& in, std::int32_t& target)
{
    const std::int32_t width = in.ReadInt();
    KeepIf(width >= 1, width, target);
}

void ReadFiniteReal(TextLineReader& in, double& target)
{
    const double value = in.ReadReal();
    if (std::isfinite(value))
        target = value;
}

// The paths under the recent-files count: every line down to the
// default-entry line that stands before the fixed labels, whatever the
// paths hold and whatever the count says, so a wrong count never moves a
// later value. Only a file whose fixed labels are all gone is read by its
// count, a negative one being no path. A file ending inside the block fails
// with none of its paths taken.
QStringList ReadRecentPaths(TextLineReader& in, const QStringList& lines, std::int32_t count,
                            std::int32_t version)
{
    const int pathLines =
        RecentPathLines(lines, in.LinesRead(), count, version).value_or(std::max(count, 0));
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
    KeepIf(langage >= 0 && langage <= 2, langage, rec.Langage);
    in.SkipLine();
    rec.Orientation = in.ReadInt();

    in.SkipLine();
    rec.MWTop = std::max(in.ReadInt(), kLowestWindowTop);
    rec.MWLeft = in.ReadInt();

    in.SkipLine();
    const std::int32_t count = in.ReadInt();
    rec.RecentPaths = ReadRecentPaths(in, lines, count, version);
    rec.IndexDefaultRecent = in.ReadInt();

    in.SkipLine();
    rec.CheckAtStart = in.ReadBool();

    if (version >= 3) {
        rec.Automatic = in.ReadInt() == 1;
        if (rec.Automatic && automaticLangage >= 0 && automaticLangage <= 2)
            rec.Langage = automaticLangage;
    }
    if (version >= 4) {
        in.SkipLine();
        rec.SkyBackgroundIsStandard = in.ReadBool();
        if (!rec.SkyBackgroundIsStandard)
            rec.SkyPictAbsolutePath = in.ReadLine();
    }
    if (version >= 5) {
        in.SkipLine();
        const std::int32_t craft = in.ReadInt();
        KeepIf(craft >= 0 && craft <= 3, craft, rec.SpaceCraft);
    }
    if (version >= 6) {
        in.SkipLine();
        rec.Color1 = ReadColor(in);
        rec.Color2 = ReadColor(in);
        rec.Color3 = ReadColor(in);
        in.SkipLine();
        rec.PenVis1 = in.ReadBool();
        rec.PenVis2 = in.ReadBool();
        rec.PenVis3 = in.ReadBool();
        in.SkipLine();
        ReadPenWidth(in, rec.PenSize1);
        ReadPenWidth(in, rec.PenSize2);
        ReadPenWidth(in, rec.PenSize3);
    }
    if (version >= 7) {
        in.SkipLine();
        ReadFiniteReal(in, rec.RotationP2);
        ReadFiniteReal(in, rec.RotationP3);
    }
    if (version >= 8) {
        in.SkipLine();
        const std::int32_t delay = in.ReadInt();
        KeepIf(delay >= 0, delay, rec.DelayToStart);
    }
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
    out.WriteInt(rec.IndexDefaultRecent);

    out.WriteLine(QStringLiteral("CheckAtStart"));
    out.WriteBool(rec.CheckAtStart);
    out.WriteLine(rec.Automatic ? QStringLiteral("1") : QStringLiteral("0"));

    const bool standardSky = rec.SkyBackgroundIsStandard || !OneLineText(rec.SkyPictAbsolutePath);
    out.WriteLine(QStringLiteral("SkyBackground"));
    out.WriteBool(standardSky);
    if (!standardSky)
        out.WriteLine(rec.SkyPictAbsolutePath);

    out.WriteLine(QStringLiteral("Spacecraft"));
    out.WriteInt(rec.SpaceCraft);
    out.WriteLine(QStringLiteral("Colors"));
    WriteColor(out, rec.Color1);
    WriteColor(out, rec.Color2);
    WriteColor(out, rec.Color3);
    out.WriteLine(QStringLiteral("Visibility"));
    out.WriteBool(rec.PenVis1);
    out.WriteBool(rec.PenVis2);
    out.WriteBool(rec.PenVis3);
    out.WriteLine(QStringLiteral("PenSize"));
    out.WriteInt(rec.PenSize1);
    out.WriteInt(rec.PenSize2);
    out.WriteInt(rec.PenSize3);
    out.WriteLine(QStringLiteral("Rotations"));
    out.WriteLine(FormatScientific(rec.RotationP2, 6));
    out.WriteLine(FormatScientific(rec.RotationP3, 6));
    out.WriteLine(QStringLiteral("DelayToStart"));
    out.WriteInt(rec.DelayToStart);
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
