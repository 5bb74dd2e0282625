/*
 * Turns a conditions record into the lines of a version-2 file and parses such lines back from
 * version 0, 1 or 2. Each value sits below its label line: writing emits the label then the value,
 * reading skips the label and takes the value, so both sides must keep one order. Reals are
 * written with the fewest decimals that read back to the same bits. A parse fails when the first
 * line is neither the header nor an old-style title, when a line cannot be read, or when the
 * finished record has a fault.
 */
#include "files/ConditionsFormat.h"

#include "files/FileNumbers.h"
#include "files/TextLineStreams.h"

#include <cmath>
#include <cstring>

namespace {

// The twelve labels follow the state order: positions of bodies 0 to 2, then their velocities.
const char* const kStateLabels[12] = {"X(0)",  "Y(0)",  "X(1)",  "Y(1)",  "X(2)",  "Y(2)",
                                      "Vx(0)", "Vy(0)", "Vx(1)", "Vy(1)", "Vx(2)", "Vy(2)"};
const char* const kColorLabels[3] = {"First trajectory color:", "Second trajectory color:",
                                     "Third trajectory color:"};
const char* const kThicknessLabels[3] = {"First trajectory thickness:",
                                         "Second trajectory thickness:",
                                         "Third trajectory thickness:"};

// Compares representations, not values: +0.0 and -0.0 differ, and a NaN matches only a NaN with
// the same bits.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The title takes one line: a line break in it becomes a blank.
QString OneLineTitle(QString title)
{
    // The pair is replaced first, so that one break becomes one blank, not two.
    title.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    title.replace(u'\r', u' ');
    title.replace(u'\n', u' ');
    return title;
}

void WriteReal(TextLineWriter& out, double value, int minDecimals)
{
    out.WriteLine(FormatFileReal(value, minDecimals));
}

// Reads everything after the title in the writer's order; version 0 has no max step, radii or
// masses, and only version 2 has a visibility flag after each thickness, so a field the file lacks
// keeps what the record held.
void ReadBlock(TextLineReader& in, int version, ConditionsRecord& r)
{
    for (double& value : r.xInit) {
        in.SkipLine();
        value = in.ReadReal();
    }
    in.SkipLine();
    r.ParametersID = in.ReadInt();
    in.SkipLine();
    r.PasInitial = in.ReadReal();
    if (version > 0) {
        in.SkipLine();
        r.PasMax = in.ReadReal();
    }
    in.SkipLine();
    r.SkyWidth = in.ReadReal();
    in.SkipLine();
    r.ConditionsID = in.ReadInt();
    in.SkipLine();
    r.MethodeDeCalcul = in.ReadInt();
    for (ConditionsTrajectory& traj : r.Traj) {
        in.SkipLine();
        traj.AColor = ReadColor(in);
        in.SkipLine();
        traj.PenSize = in.ReadInt();
        if (version > 1)
            traj.Visible = in.ReadBool();
    }
    if (version > 0) {
        // Read into locals and stored only once both lines are read, so a failure inside them
        // leaves Radius and Masse as they were.
        std::array<double, 3> radius{};
        std::array<double, 3> masse{};
        in.SkipLine();
        for (double& value : radius)
            value = in.ReadReal();
        in.SkipLine();
        for (double& value : masse)
            value = in.ReadReal();
        r.Radius = radius;
        r.Masse = masse;
    }
}

} // namespace

QString FormatFileReal(double value, int minDecimals)
{
    // The sign comes from the sign bit, so -0.0 keeps its minus; the digits are formatted from the
    // magnitude.
    const QString sign = std::signbit(value) ? QStringLiteral("-") : QStringLiteral("+");
    // Seventeen significant digits give back any double; most values need
    // far fewer and keep the short form.
    QString text;
    // For 0.5 the first try already reads back and stops the loop; a value needing more digits
    // gets one more decimal per try, and past 16 the 16-decimal text is kept.
    for (int decimals = minDecimals; decimals <= 16; ++decimals) {
        text = sign + FormatScientific(std::fabs(value), decimals);
        const std::optional<double> back = LeadingNumber(text);
        // Infinity and NaN cannot come back as the same bits, so they stop at the first try.
        if (!std::isfinite(value) || (back && SameBits(*back, value)))
            break;
    }
    return text;
}

QStringList ConditionsFileLines(const ConditionsRecord& r)
{
    TextLineWriter out;
    out.WriteLine(QStringLiteral("Version"));
    // Writing always uses version 2, so every optional field gets its line: a missing max step is
    // written as 0, a missing visibility as true, missing radii or masses as three zeros.
    out.WriteInt(2);
    // The reader takes exactly one line for the title.
    out.WriteLine(OneLineTitle(r.ConditionsStr));
    for (int i = 0; i < 12; ++i) {
        out.WriteLine(QString::fromLatin1(kStateLabels[i]));
        WriteReal(out, r.xInit[i], kPointRealDecimals);
    }
    out.WriteLine(QStringLiteral("Parameters type"));
    out.WriteInt(r.ParametersID);
    out.WriteLine(QStringLiteral("Numerical time step:"));
    WriteReal(out, r.PasInitial, kPointRealDecimals);
    out.WriteLine(QStringLiteral("Max time step:"));
    WriteReal(out, r.PasMax.value_or(0.0), kPointRealDecimals);
    out.WriteLine(QStringLiteral("Sky width:"));
    WriteReal(out, r.SkyWidth, kPointRealDecimals);
    out.WriteLine(QStringLiteral(
        "Initial contitions (0 = Lagrange, 1 = 8 orbits, 2 = Arbitraires, 3 = Pythagorian "
        "Conditions, 4 Criss-cross orbits, 5 System Sun-Earth-Jupiter, 6 From file"));
    out.WriteInt(r.ConditionsID);
    out.WriteLine(QStringLiteral("Numerical method (0 = Runge and Kutta, 1 = Adaptativ:"));
    out.WriteInt(r.MethodeDeCalcul);
    for (int k = 0; k < 3; ++k) {
        out.WriteLine(QString::fromLatin1(kColorLabels[k]));
        WriteColor(out, r.Traj[k].AColor);
        out.WriteLine(QString::fromLatin1(kThicknessLabels[k]));
        out.WriteInt(r.Traj[k].PenSize);
        out.WriteBool(r.Traj[k].Visible.value_or(true));
    }
    out.WriteLine(QStringLiteral("Planets Radius"));
    for (double value : r.Radius.value_or(std::array<double, 3>{}))
        WriteReal(out, value, kLocaleRealDecimals);
    out.WriteLine(QStringLiteral("Planets Mass"));
    for (double value : r.Masse.value_or(std::array<double, 3>{}))
        WriteReal(out, value, kLocaleRealDecimals);
    return out.Lines();
}

ConditionsParse ParseConditionsLines(const QStringList& lines)
{
    ConditionsParse result;
    TextLineReader in(lines);
    try {
        const QString first = in.ReadLine();
        // Matched after trimming and without case; a version above 2 is read as 2 and below 0 as
        // 0, so 7 gives 2 and -3 gives 0.
        if (first.trimmed().compare(u"Version", Qt::CaseInsensitive) == 0) {
            const std::int32_t version = in.ReadInt();
            result.version = version > 2 ? 2 : (version < 0 ? 0 : version);
            result.record.ConditionsStr = in.ReadLine();
        } else if (first.contains(u"conditions", Qt::CaseInsensitive)) {
            result.version = 0;
            result.record.ConditionsStr = first;
        } else {
            result.status = ConditionsParse::Status::NotConditions;
            return result;
        }
        ReadBlock(in, result.version, result.record);
    } catch (const LineReadFailure& failure) {
        result.status = ConditionsParse::Status::Unreadable;
        result.reason = QStringLiteral("line %1: %2").arg(failure.lineNumber).arg(
            QString::fromUtf8(failure.what()));
        return result;
    }
    // Only a record read in full is checked; a fault marks it Invalid with the fault as reason,
    // and the record is still returned.
    if (const std::optional<QString> fault = ConditionsRecordFault(result.record)) {
        result.status = ConditionsParse::Status::Invalid;
        result.reason = *fault;
    }
    return result;
}
