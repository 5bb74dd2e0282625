#include "files/ConditionsRecord.h"

#include <cmath>

namespace {

bool Positive(double value)
{
    return std::isfinite(value) && value > 0.0;
}

} // namespace

std::optional<QString> ConditionsRecordFault(const ConditionsRecord& record)
{
    for (double value : record.xInit) {
        if (!std::isfinite(value))
            return QStringLiteral("an initial position or velocity is not a finite number");
    }
    if (!Positive(record.PasInitial))
        return QStringLiteral("the time step is not above 0");
    if (record.PasMax && !Positive(*record.PasMax))
        return QStringLiteral("the largest time step is not above 0");
    if (!Positive(record.SkyWidth))
        return QStringLiteral("the sky width is not above 0");
    if (record.MethodeDeCalcul != 0 && record.MethodeDeCalcul != 1)
        return QStringLiteral("the numerical method is neither 0 nor 1");
    if (record.Radius) {
        for (double value : *record.Radius) {
            if (!Positive(value))
                return QStringLiteral("a radius is not above 0");
        }
    }
    if (record.Masse) {
        for (double value : *record.Masse) {
            if (!std::isfinite(value) || value < 0.0)
                return QStringLiteral("a mass is negative or not a finite number");
        }
    }
    return std::nullopt;
}
