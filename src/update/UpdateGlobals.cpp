/*
 * Turns "a.b.c" version texts into one weighted number and compares two of them for the updater's
 * self-checks, reporting badly formed texts and older class versions through userMessages.
 * FieldNumber reads each field, GetUpdateVersion weights and saturates their sum, and
 * CheckClassVersion compares two sums.
 */
#include "update/UpdateGlobals.h"

#include "display/UserMessages.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace UpdateGlobals {

double FieldNumber(const QString& field)
{
    const QString text = field.trimmed();
    qsizetype i = 0;
    double sign = 1.0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        sign = text[i] == u'-' ? -1.0 : 1.0;
        ++i;
    }
    double value = 0.0;
    // Only ASCII digits count: isDigit also accepts other scripts' digits, whose code minus '0' is
    // not their value. " 12b" gives 12, "-3" gives -3, "" gives 0.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i)
        value = value * 10.0 + (text[i].unicode() - u'0');
    return sign * value;
}

std::int32_t GetUpdateVersion(const QString& version)
{
    const QStringList fields = version.split(u'.');
    if (fields.size() != 3) {
        userMessages().message(QStringLiteral("This version string: ") + version
                               + QStringLiteral(" is not correctly formated"));
        return 0;
    }
    const double sum =
        FieldNumber(fields[0]) * 100.0 + FieldNumber(fields[1]) * 10.0 + FieldNumber(fields[2]);
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // Clamped while still a double, so the cast never sees a value outside the Int32 range.
    // "1.2.3" gives 100 + 20 + 3 = 123.
    return static_cast<std::int32_t>(std::clamp(sum, lowest, highest));
}

void CheckClassVersion(const QString& label, const QString& classVersion,
                       const QString& currentVersion)
{
    const std::int32_t own = GetUpdateVersion(classVersion);
    const std::int32_t current = GetUpdateVersion(currentVersion);
    // Two badly formed texts both give 0, so only their format messages appear.
    if (own < current) {
        userMessages().message(QStringLiteral("Warning !\n") + label + classVersion
                               + QStringLiteral(") is not current version: (") + currentVersion
                               + QStringLiteral(")."));
    }
}

} // namespace UpdateGlobals
