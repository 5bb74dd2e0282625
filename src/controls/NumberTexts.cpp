#include "controls/NumberTexts.h"

#include "i18n/NumberFormat.h"

#include <QLocale>

#include <cmath>

QString FieldRealText(double value, const QString& pattern)
{
    // A locale whose decimal mark is neither "." nor "," would write a text
    // the field could not read back; such users get the point.
    QLocale locale;
    const QString mark = locale.decimalPoint();
    if (mark != QLatin1String(".") && mark != QLatin1String(","))
        locale = QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return FormatNumber(value, pattern, locale);
}

QString FieldWholeText(double value)
{
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}
