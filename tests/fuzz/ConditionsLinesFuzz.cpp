/*
 * Fuzzes the conditions reader: raw bytes are split into lines and parsed, any accepted record
 * must pass Usable, and a version-2 record is written back through ConditionsFileLines and parsed
 * again. That second parse must give status Ok, version 2 and a record that Same finds equal. Same
 * compares doubles by their bits, so a -0.0 that comes back as 0.0 fails the check, and a NaN with
 * the same bits counts as equal where == would say no.
 */
#include "FuzzCheck.h"

#include "files/ConditionsFormat.h"
#include "files/TextLines.h"

#include <QByteArray>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Compares the stored bytes, not the values: 0.0 and -0.0 differ here, and a NaN matches a NaN
// with the same bits.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Compares the whole array object in one memcmp instead of element by element.
template <std::size_t N>
bool SameBits(const std::array<double, N>& a, const std::array<double, N>& b)
{
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

// False for zero, negatives, infinities and NaN: isfinite rejects the infinities and NaN, and the
// comparison rejects the rest.
bool Positive(double value)
{
    return std::isfinite(value) && value > 0.0;
}

// The ranges an accepted record must keep: finite starting values, a positive step, sky width and
// PasMax when present, MethodeDeCalcul 0 or 1, valid colours, positive radii and finite
// non-negative masses when present.
bool Usable(const ConditionsRecord& r)
{
    for (double value : r.xInit) {
        if (!std::isfinite(value))
            return false;
    }
    if (!Positive(r.PasInitial) || (r.PasMax && !Positive(*r.PasMax)) || !Positive(r.SkyWidth))
        return false;
    if (r.MethodeDeCalcul != 0 && r.MethodeDeCalcul != 1)
        return false;
    for (int k = 0; k < 3; ++k) {
        if (!r.Traj[k].AColor.isValid())
            return false;
        if (r.Radius && !Positive((*r.Radius)[k]))
            return false;
        if (r.Masse && !(std::isfinite((*r.Masse)[k]) && (*r.Masse)[k] >= 0.0))
            return false;
    }
    return true;
}

// Optional fields must agree on presence before their values are compared, so a value missing on
// one side is a difference, not a skipped check.
bool Same(const ConditionsRecord& a, const ConditionsRecord& b)
{
    if (a.ConditionsStr != b.ConditionsStr || !SameBits(a.xInit, b.xInit)
        || a.ParametersID != b.ParametersID || !SameBits(a.PasInitial, b.PasInitial)
        || a.PasMax.has_value() != b.PasMax.has_value() || !SameBits(a.SkyWidth, b.SkyWidth)
        || a.ConditionsID != b.ConditionsID || a.MethodeDeCalcul != b.MethodeDeCalcul)
        return false;
    // Dereferences b.PasMax only after the check above has made its presence match a's.
    if (a.PasMax && !SameBits(*a.PasMax, *b.PasMax))
        return false;
    for (int k = 0; k < 3; ++k) {
        if (a.Traj[k].AColor != b.Traj[k].AColor || a.Traj[k].PenSize != b.Traj[k].PenSize
            || a.Traj[k].Visible != b.Traj[k].Visible)
            return false;
    }
    if (a.Radius.has_value() != b.Radius.has_value() || a.Masse.has_value() != b.Masse.has_value())
        return false;
    return (!a.Radius || SameBits(*a.Radius, *b.Radius)) && (!a.Masse || SameBits(*a.Masse, *b.Masse));
}

} // namespace

// Any file read as conditions: an accepted record holds only usable values,
// and a record of the current version written and read back is the same to
// the last bit. (Older versions lack values the program fills in before it
// writes, so their records are not written as they stand.)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList lines
        = SplitTextLines(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const ConditionsParse read = ParseConditionsLines(lines);
    if (read.status != ConditionsParse::Status::Ok)
        return 0;
    FUZZ_CHECK(Usable(read.record));
    if (read.version != 2)
        return 0;
    // Writes the parsed record as file lines and reads them again, so a writer that drops or
    // rounds a value shows up as a parse failure or a bit difference.
    const ConditionsParse back = ParseConditionsLines(ConditionsFileLines(read.record));
    FUZZ_CHECK(back.status == ConditionsParse::Status::Ok);
    FUZZ_CHECK(back.version == 2);
    FUZZ_CHECK(Same(back.record, read.record));
    return 0;
}
