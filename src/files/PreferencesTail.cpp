/*
 * Describes the fixed tail of the preferences file once, as a table of blocks that pairs each
 * write function with its read function, so the writer and the reader walk the same order. Writing
 * emits every block with its label line. Reading skips blocks newer than the file's version,
 * passes over each label line unread, and lets each read function check its values. An
 * out-of-range value leaves the record's current value in place. The same table is handed out so
 * the tail can be located in a file by where its labels stand.
 */
#include "files/PreferencesTail.h"

#include "files/FileNumbers.h"

#include <cmath>
#include <limits>

namespace {

// The target is changed only when the value passed its check, so a bad line keeps whatever the
// record held, normally its default.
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
    // NaN and infinities are dropped, and the previous rotation stays.
    if (std::isfinite(value))
        target = value;
}

void WriteDefaultEntry(TextLineWriter& out, const PreferencesRecord& rec)
{
    out.WriteInt(rec.IndexDefaultRecent);
}

void ReadDefaultEntry(TextLineReader& in, PreferencesRecord& rec, const PreferencesTailReading&)
{
    rec.IndexDefaultRecent = in.ReadInt();
}

void WriteCheckAtStart(TextLineWriter& out, const PreferencesRecord& rec)
{
    out.WriteBool(rec.CheckAtStart);
}

void ReadCheckAtStart(TextLineReader& in, PreferencesRecord& rec, const PreferencesTailReading&)
{
    rec.CheckAtStart = in.ReadBool();
}

void WriteAutomatic(TextLineWriter& out, const PreferencesRecord& rec)
{
    // Written as 1 or 0 rather than true or false, because the reader parses it as a number and
    // only exactly 1 means automatic.
    out.WriteLine(rec.Automatic ? QStringLiteral("1") : QStringLiteral("0"));
}

void ReadAutomatic(TextLineReader& in, PreferencesRecord& rec, const PreferencesTailReading& how)
{
    rec.Automatic = in.ReadInt() == 1;
    // With the flag set, a system language from 0 to 2 replaces the record's Langage; -1, meaning
    // not known, or any other value leaves it as it was.
    if (rec.Automatic && how.automaticLangage >= 0 && how.automaticLangage <= 2)
        rec.Langage = how.automaticLangage;
}

// A picture path that would not stay on one line is written as the
// standard sky.
void WriteSky(TextLineWriter& out, const PreferencesRecord& rec)
{
    const bool standardSky = rec.SkyBackgroundIsStandard || !OneLineText(rec.SkyPictAbsolutePath);
    out.WriteBool(standardSky);
    if (!standardSky)
        out.WriteLine(rec.SkyPictAbsolutePath);
}

// The user's sky needs its picture's path: a flag other than "true" with no
// path line under it (deleted, or a flag written by hand as "yes") leaves
// nothing to show, so the sky is the standard one. A path line under "true"
// is passed over.
void ReadSky(TextLineReader& in, PreferencesRecord& rec, const PreferencesTailReading& how)
{
    const bool saysStandard = in.ReadBool();
    // When picturePath is set it decides whether a path line follows; when it is unset, a flag
    // other than true is assumed to have one. Example: a "false" flag with picturePath false
    // returns at once with the standard sky and consumes no path line; the same flag with
    // picturePath unset reads the next line as the picture path.
    if (!how.picturePath.value_or(!saysStandard)) {
        rec.SkyBackgroundIsStandard = true;
        return;
    }
    const QString path = in.ReadLine();
    rec.SkyBackgroundIsStandard = saysStandard;
    if (!saysStandard)
        rec.SkyPictAbsolutePath = path;
}

void WriteSpacecraft(TextLineWriter& out, const PreferencesRecord& rec)
{
    out.WriteInt(rec.SpaceCraft);
}

void ReadSpacecraft(TextLineReader& in, PreferencesRecord& rec, const PreferencesTailReading&)
{
    const std::int32_t craft = in.ReadInt();
    KeepIf(craft >= 0 && craft <= 3, craft, rec.SpaceCraft);
}

void WriteColors(TextLineWriter& out, const PreferencesRecord& rec)
{
    WriteColor(out, rec.Color1);
    WriteColor(out, rec.Color2);
    WriteColor(out, rec.Color3);
}

void ReadColors(TextLineReader& in, PreferencesRecord& rec, const PreferencesTailReading&)
{
    rec.Color1 = ReadColor(in);
    rec.Color2 = ReadColor(in);
    rec.Color3 = ReadColor(in);
}

void WriteVisibility(TextLineWriter& out, const PreferencesRecord& rec)
{
    out.WriteBool(rec.PenVis1);
    out.WriteBool(rec.PenVis2);
    out.WriteBool(rec.PenVis3);
}

void ReadVisibility(TextLineReader& in, PreferencesRecord& rec, const PreferencesTailReading&)
{
    rec.PenVis1 = in.ReadBool();
    rec.PenVis2 = in.ReadBool();
    rec.PenVis3 = in.ReadBool();
}

void WritePenSizes(TextLineWriter& out, const PreferencesRecord& rec)
{
    out.WriteInt(rec.PenSize1);
    out.WriteInt(rec.PenSize2);
    out.WriteInt(rec.PenSize3);
}

void ReadPenSizes(TextLineReader& in, PreferencesRecord& rec, const PreferencesTailReading&)
{
    ReadPenWidth(in, rec.PenSize1);
    ReadPenWidth(in, rec.PenSize2);
    ReadPenWidth(in, rec.PenSize3);
}

void WriteRotations(TextLineWriter& out, const PreferencesRecord& rec)
{
    out.WriteLine(FormatScientific(rec.RotationP2, 6));
    out.WriteLine(FormatScientific(rec.RotationP3, 6));
}

void ReadRotations(TextLineReader& in, PreferencesRecord& rec, const PreferencesTailReading&)
{
    ReadFiniteReal(in, rec.RotationP2);
    ReadFiniteReal(in, rec.RotationP3);
}

void WriteDelay(TextLineWriter& out, const PreferencesRecord& rec)
{
    out.WriteInt(rec.DelayToStart);
}

void ReadDelay(TextLineReader& in, PreferencesRecord& rec, const PreferencesTailReading&)
{
    const std::int32_t delay = in.ReadInt();
    // Zero is kept; a negative delay keeps the previous value.
    KeepIf(delay >= 0, delay, rec.DelayToStart);
}

// The default entry and the update flag are read whatever the version.
constexpr int kAnyVersion = std::numeric_limits<int>::min();

// The entries are in file order, and MakeLayout in RecentPathsBlock lays out the labels from this
// same order. since gates reading by the file's version. valueLines must equal the lines each read
// function consumes; Colors, for example, is three colours of three lines each, which is 9.
constexpr PreferencesTailBlock kTail[] = {
    {nullptr, kAnyVersion, 1, false, WriteDefaultEntry, ReadDefaultEntry},
    {u"CheckAtStart", kAnyVersion, 1, false, WriteCheckAtStart, ReadCheckAtStart},
    {nullptr, 3, 1, false, WriteAutomatic, ReadAutomatic},
    {u"SkyBackground", 4, 1, true, WriteSky, ReadSky},
    {u"Spacecraft", 5, 1, false, WriteSpacecraft, ReadSpacecraft},
    {u"Colors", 6, 9, false, WriteColors, ReadColors},
    {u"Visibility", 6, 3, false, WriteVisibility, ReadVisibility},
    {u"PenSize", 6, 3, false, WritePenSizes, ReadPenSizes},
    {u"Rotations", 7, 2, false, WriteRotations, ReadRotations},
    {u"DelayToStart", 8, 1, false, WriteDelay, ReadDelay},
};

} // namespace

std::span<const PreferencesTailBlock> PreferencesTailBlocks()
{
    return kTail;
}

int TailBlockLines(const PreferencesTailBlock& block, bool picturePath)
{
    // Example: the sky block with a path takes 1 label, 1 flag and 1 path, which is 3 lines; the
    // unlabelled automatic block takes 1.
    return (block.label ? 1 : 0) + block.valueLines
        + (block.picturePathMayFollow && picturePath ? 1 : 0);
}

bool LineSays(QStringView line, QStringView text)
{
    return line.trimmed().compare(text, Qt::CaseInsensitive) == 0;
}

void WritePreferencesTail(TextLineWriter& out, const PreferencesRecord& rec)
{
    // since is ignored here, so the output always has the current version's full layout.
    for (const PreferencesTailBlock& block : kTail) {
        if (block.label)
            out.WriteLine(QString::fromUtf16(block.label));
        block.write(out, rec);
    }
}

void ReadPreferencesTail(TextLineReader& in, PreferencesRecord& rec, int version,
                         const PreferencesTailReading& how)
{
    for (const PreferencesTailBlock& block : kTail) {
        // A skipped block consumes no lines and leaves its fields as they were. A version 3 file,
        // for example, yields only the default entry, CheckAtStart and Automatic blocks.
        if (version < block.since)
            continue;
        if (block.label)
            in.SkipLine();
        block.read(in, rec, how);
    }
}
