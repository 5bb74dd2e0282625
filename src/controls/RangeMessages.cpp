/*
 * Supplies the out-of-range templates for each language index and fills one in: the template is
 * split at its first comma, the value goes there, and the limit and a closing parenthesis are
 * appended.
 */
#include "controls/RangeMessages.h"

bool RangeTemplatesFor(int langage, RangeTemplates& templates)
{
    switch (langage) {
    case 0:
        templates = {QStringLiteral("The value (,) is less than the minimum allowed ("),
                     QStringLiteral("The value (,) is greater than the maximum allowed (")};
        return true;
    case 1:
        templates = {QStringLiteral("La valeur (,) est inférieure au minimum permi ("),
                     QStringLiteral("La valeur (,) est supérieure au maximum permi (")};
        return true;
    case 2:
        templates = {QStringLiteral("Der Wert (,) ist kleiner als die minimal zulässige ("),
                     QStringLiteral("Der Wert (,) ist größer als die maximal erlaubte (")};
        return true;
    default:
        return false;
    }
}

QString BuildRangeMessage(const QString& templ, const QString& valueText,
                          const QString& limitText)
{
    // Example: "The value (,) is less than the minimum allowed (" with value "5" and limit "10"
    // gives "The value (5) is less than the minimum allowed (10)". Without a comma, the value goes
    // at the end, before the limit.
    const qsizetype comma = templ.indexOf(QLatin1Char(','));
    const QString before = comma < 0 ? templ : templ.left(comma);
    const QString after = comma < 0 ? QString() : templ.mid(comma + 1);
    return before + valueText + after + limitText + QLatin1Char(')');
}
