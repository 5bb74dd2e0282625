/*
 * Builds each time-window line from the held words and locale, with numbers formatted by
 * FormatNumber patterns.
 */
#include "display/TimeWindowTexts.h"

#include "i18n/NumberFormat.h"

QString TimeWindowTexts::Time(double time, bool plural) const
{
    // The singular is used unless plural is true and the time is above 1.0: both 1.0, and 2.5 with
    // plural false, take YearStr.
    const QString& word = (plural && time > 1.0) ? words.YearsStr : words.YearStr;
    return QStringLiteral("T = ") + FormatNumber(time, QStringLiteral("000.00"), locale) + word;
}

QString TimeWindowTexts::Period(double period) const
{
    const QString& word = period > 1.0 ? words.YearsStr : words.YearStr;
    return words.PeriodeStr + FormatNumber(period, QStringLiteral("###.00"), locale) + word;
}

QString TimeWindowTexts::Step(double days) const
{
    // Exactly 1.0 day takes the singular: 1.0 gives DayStr and 1.5 gives DaysStr.
    const QString& word = days > 1.0 ? words.DaysStr : words.DayStr;
    return words.StepStr + QStringLiteral(" = ") + FormatNumber(days, QStringLiteral("###.0000"), locale) + word;
}

QString TimeWindowTexts::MousePosition(double x, double y) const
{
    return words.StrMousePos + QStringLiteral(" x = ") + FormatNumber(x, QStringLiteral("+###.00"), locale)
        + QStringLiteral(" y = ") + FormatNumber(y, QStringLiteral("+###.00"), locale) + QStringLiteral(" ")
        + words.StrAstroUnit;
}
