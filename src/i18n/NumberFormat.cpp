#include "i18n/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// A pattern taken apart: the literal text around the number, where the sign
// goes, and how many digits of each kind the number shows.
struct ParsedPattern {
    enum class Sign { None, Plus, Minus };

    QString prefix;
    QString suffix;
    Sign sign = Sign::None;
    bool signInPrefix = true;
    qsizetype signIndex = 0;

    bool hasDigits = false;
    int intZeros = 0;
    bool grouping = false;
    int fracZeros = 0;
    int fracHashes = 0;
    bool scientific = false;
    QChar expChar;
    bool percent = false;
};

ParsedPattern parsePattern(const QString& pattern)
{
    enum class Phase { Before, Integer, Fraction, Exponent, After };
    ParsedPattern p;
    Phase phase = Phase::Before;
    auto literal = [&](QChar c) {
        if (phase == Phase::Before)
            p.prefix += c;
        else {
            phase = Phase::After;
            p.suffix += c;
        }
    };

    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\\')) {
            if (++i < pattern.size())
                literal(pattern[i]);
        } else if (c == QLatin1Char('"')) {
            continue;
        } else if (phase == Phase::Exponent
            && (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('0')
                || c == QLatin1Char('#'))) {
            continue; // the exponent's own form is fixed
        } else if (c == QLatin1Char('#') || c == QLatin1Char('0')) {
            if (phase == Phase::Before)
                phase = Phase::Integer;
            if (phase == Phase::Integer) {
                p.hasDigits = true;
                p.intZeros += c == QLatin1Char('0');
            } else if (phase == Phase::Fraction) {
                (c == QLatin1Char('0') ? p.fracZeros : p.fracHashes) += 1;
            } else {
                literal(c);
            }
        } else if (c == QLatin1Char('.') && (phase == Phase::Before || phase == Phase::Integer)) {
            p.hasDigits = true;
            phase = Phase::Fraction;
        } else if (c == QLatin1Char(',') && phase == Phase::Integer) {
            p.grouping = true;
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E'))
            && (phase == Phase::Integer || phase == Phase::Fraction)) {
            p.scientific = true;
            p.expChar = c;
            phase = Phase::Exponent;
        } else if ((c == QLatin1Char('+') || c == QLatin1Char('-'))
            && p.sign == ParsedPattern::Sign::None) {
            p.sign = c == QLatin1Char('+') ? ParsedPattern::Sign::Plus : ParsedPattern::Sign::Minus;
            p.signInPrefix = phase == Phase::Before;
            if (!p.signInPrefix)
                phase = Phase::After;
            p.signIndex = p.signInPrefix ? p.prefix.size() : p.suffix.size();
        } else {
            if (c == QLatin1Char('%'))
                p.percent = true;
            literal(c);
        }
    }
    return p;
}

// The digits of a finite value with the given number of decimals, "."
// between its parts, as "%.*f" or "%.*e" print them in the C locale. Written
// by std::to_chars, which no process locale can change: the program's decimal
// mark comes from the QLocale alone.
std::string printed(std::chars_format form, int decimals, double value)
{
    // The longest fixed text: 309 integer digits, the point and the decimals.
    std::string text(static_cast<size_t>(decimals) + 330, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value, form, decimals);
    text.resize(result.ec == std::errc() ? static_cast<size_t>(result.ptr - text.data()) : 0);
    return text;
}

void trimTrailingZeros(std::string& digits, int keep)
{
    while (static_cast<int>(digits.size()) > keep && digits.back() == '0')
        digits.pop_back();
}

QString grouped(const std::string& digits, const QString& separator)
{
    QString text;
    const auto count = static_cast<qsizetype>(digits.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            text += separator;
        text += QLatin1Char(digits[static_cast<size_t>(i)]);
    }
    return text;
}

bool hasNonZeroDigit(const std::string& digits)
{
    return digits.find_first_of("123456789") != std::string::npos;
}

// The digits of |value| by the pattern, and whether they show a value other
// than zero (so that a number rounded to zero takes no minus sign).
QString magnitudeText(double magnitude, const ParsedPattern& p, const QLocale& locale, bool& nonZero)
{
    const int decimals = p.fracZeros + p.fracHashes;
    std::string intDigits;
    std::string fracDigits;
    QString exponentText;

    if (p.scientific) {
        const std::string text = printed(std::chars_format::scientific, decimals, magnitude);
        const size_t e = text.find('e');
        const size_t point = text.find('.');
        intDigits = text.substr(0, std::min(point, e));
        if (point != std::string::npos)
            fracDigits = text.substr(point + 1, e - point - 1);
        // The exponent as written: its sign and at least two digits.
        exponentText = QString(p.expChar) + QString::fromLatin1(text.substr(e + 1));
    } else {
        const std::string text = printed(std::chars_format::fixed, decimals, magnitude);
        const size_t point = text.find('.');
        intDigits = text.substr(0, point);
        if (point != std::string::npos)
            fracDigits = text.substr(point + 1);
        const size_t firstSignificant = intDigits.find_first_not_of('0');
        intDigits.erase(0, firstSignificant == std::string::npos ? intDigits.size() : firstSignificant);
        if (static_cast<int>(intDigits.size()) < p.intZeros)
            intDigits.insert(0, static_cast<size_t>(p.intZeros) - intDigits.size(), '0');
    }
    trimTrailingZeros(fracDigits, p.fracZeros);
    nonZero = hasNonZeroDigit(intDigits) || hasNonZeroDigit(fracDigits);
    if (intDigits.empty() && fracDigits.empty())
        intDigits.push_back('0');

    QString text = p.grouping ? grouped(intDigits, locale.groupSeparator())
                              : QString::fromLatin1(intDigits);
    if (!fracDigits.empty())
        text += locale.decimalPoint() + QString::fromLatin1(fracDigits);
    return text + exponentText;
}

} // namespace

QString FormatNumber(double value, const QString& pattern, const QLocale& locale)
{
    ParsedPattern p = parsePattern(pattern);
    if (!p.hasDigits) {
        // No digit in the pattern: the number in its shortest exact form.
        QLocale plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        return p.prefix + plain.toString(value, 'g', QLocale::FloatingPointShortest) + p.suffix;
    }

    const double magnitude = std::fabs(p.percent ? value * 100.0 : value);
    bool nonZero = true;
    QString number;
    if (std::isnan(value))
        number = QStringLiteral("NaN");
    else if (std::isinf(value))
        number = QStringLiteral("INF");
    else
        number = magnitudeText(magnitude, p, locale, nonZero);

    const bool negative = std::signbit(value) && nonZero && !std::isnan(value);
    QString sign;
    if (negative)
        sign = QStringLiteral("-");
    else if (p.sign == ParsedPattern::Sign::Plus)
        sign = QStringLiteral("+");

    if (p.sign == ParsedPattern::Sign::None)
        return p.prefix + sign + number + p.suffix;
    if (p.signInPrefix)
        p.prefix.insert(p.signIndex, sign);
    else
        p.suffix.insert(p.signIndex, sign);
    return p.prefix + number + p.suffix;
}
