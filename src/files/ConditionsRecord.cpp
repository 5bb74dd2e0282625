/*
 * Checks a conditions record against the rules for usable values, both as a whole and one value at
 * a time; the whole-record check uses the same per-value tests, so a value from the body editor
 * and one from a file meet the same limits. ConditionsRecordFault stops at the first rule broken,
 * in a fixed order (state, step, largest step, sky width, method, radii, masses), so a record with
 * several faults reports only the earliest.
 */
#include "files/ConditionsRecord.h"

#include <cmath>

namespace {

// An infinite value would pass the comparison alone, so finiteness is tested first; NaN fails both
// tests.
bool Positive(double value)
{
    return std::isfinite(value) && value > 0.0;
}

} // namespace

bool ConditionsNumberAccepted(double value)
{
    return std::isfinite(value);
}

bool ConditionsMassAccepted(double value)
{
    return std::isfinite(value) && value >= 0.0;
}

bool ConditionsRadiusAccepted(double value)
{
    return Positive(value);
}

std::optional<QString> ConditionsRecordFault(const ConditionsRecord& record)
{
    for (double value : record.xInit) {
        if (!ConditionsNumberAccepted(value))
            return QStringLiteral("an initial position or velocity is not a finite number");
    }
    if (!Positive(record.PasInitial))
        return QStringLiteral("the time step is not above 0");
    // An absent largest step, as in a version-0 file, is passed over, not read as 0.
    if (record.PasMax && !Positive(*record.PasMax))
        return QStringLiteral("the largest time step is not above 0");
    if (!Positive(record.SkyWidth))
        return QStringLiteral("the sky width is not above 0");
    // Only 0 and 1 pass; any other number, 2 or -1 alike, is refused.
    if (record.MethodeDeCalcul != 0 && record.MethodeDeCalcul != 1)
        return QStringLiteral("the numerical method is neither 0 nor 1");
    if (record.Radius) {
        for (double value : *record.Radius) {
            if (!ConditionsRadiusAccepted(value))
                return QStringLiteral("a radius is not above 0");
        }
    }
    if (record.Masse) {
        for (double value : *record.Masse) {
            if (!ConditionsMassAccepted(value))
                return QStringLiteral("a mass is negative or not a finite number");
        }
    }
    return std::nullopt;
}
