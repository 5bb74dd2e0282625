/*
 * Reads the number at the start of a line whichever decimal separator it uses, and writes numbers
 * with a point. LeadingNumber scans blanks, a sign, digits, one separator and an exponent, copies
 * that span as ASCII with a comma turned into a point, and hands it to DecimalValue; LeadingInt32
 * and TruncatedInt32 build 32-bit integers on that result.
 */
#include "files/FileNumbers.h"

#include "i18n/DecimalReading.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype SkipDigits(QStringView text, qsizetype i)
{
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

} // namespace

std::optional<double> LeadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    // The start is taken after the blanks, so the sign is part of the copied span.
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;

    const qsizetype intStart = i;
    i = SkipDigits(text, i);
    qsizetype digits = i - intStart;
    // A separator counts only with a digit on at least one side: ".5" and "5," are numbers, "."
    // alone is not.
    if (i < text.size() && (text[i] == u'.' || text[i] == u',')) {
        const qsizetype fracStart = i + 1;
        const qsizetype fracEnd = SkipDigits(text, fracStart);
        if (digits > 0 || fracEnd > fracStart) {
            digits += fracEnd - fracStart;
            i = fracEnd;
        }
    }
    if (digits == 0)
        return std::nullopt;

    // An exponent counts only when it has digits: "12e" is 12.
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype expEnd = SkipDigits(text, j);
        if (expEnd > j)
            i = expEnd;
    }

    // Every character taken is ASCII; a short number stays inside the
    // string's own buffer, so reading a file's numbers allocates nothing.
    std::string number;
    number.reserve(static_cast<std::size_t>(i - start));
    for (const QChar c : text.mid(start, i - start))
        number.push_back(c == u',' ? '.' : static_cast<char>(c.unicode()));
    // A trailing separator is dropped, so "5," reaches DecimalValue as "5"; the span is never
    // empty here because at least one digit was found.
    if (number.back() == '.')
        number.pop_back();
    return DecimalValue(number);
}

std::optional<std::int32_t> LeadingInt32(QStringView text)
{
    const std::optional<double> value = LeadingNumber(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return TruncatedInt32(*value);
}

std::int32_t TruncatedInt32(double value)
{
    if (std::isnan(value))
        return 0;
    const double whole = std::trunc(value);
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // Both limits are exact in a double, so the comparisons are exact: 3e10 gives 2147483647 and
    // -3.7 gives -3.
    if (whole <= lowest)
        return std::numeric_limits<std::int32_t>::min();
    if (whole >= highest)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(whole);
}

QString FormatFixedDecimals(double value, int decimals)
{
    // A value below half the last decimal prints as zero: 0.000004 at five decimals gives
    // "0.00000".
    return QString::number(value, 'f', decimals);
}

QString FormatScientific(double value, int decimals)
{
    return QString::number(value, 'e', decimals);
}
