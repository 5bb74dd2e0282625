/*
 * Classifies each character and runs it through a small state machine for real or whole numbers.
 * That machine is used to strip a text of characters that cannot continue a number while keeping
 * the caret in place. ReadNumber then gathers the leading sign, digits, decimal mark and exponent
 * into C notation and converts it, turning a comma into a point.
 */
#include "controls/NumericEntryCheck.h"

#include "i18n/DecimalReading.h"

#include <string>

namespace {

enum class CharClass { Sign, Digit, DecimalMark, ExponentMark, Other };

// Only ASCII digits and marks count; any other character is Other and is rejected in every state.
CharClass classify(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'+' || u == u'-')
        return CharClass::Sign;
    if (u >= u'0' && u <= u'9')
        return CharClass::Digit;
    if (u == u'.' || u == u',')
        return CharClass::DecimalMark;
    if (u == u'e' || u == u'E')
        return CharClass::ExponentMark;
    return CharClass::Other;
}

constexpr LexStep reject(LexState s) { return {false, s}; }
constexpr LexStep accept(LexState s) { return {true, s}; }

} // namespace

LexStep RealExpect(LexState state, QChar c)
{
    const CharClass k = classify(c);
    switch (state) {
    // A number may open with a sign, a digit or a decimal mark, so "-" and ".5" both start one.
    case LexState::Start:
        if (k == CharClass::Sign || k == CharClass::Digit)
            return accept(LexState::Mantissa);
        if (k == CharClass::DecimalMark)
            return accept(LexState::Fraction);
        return reject(state);
    case LexState::Mantissa:
        if (k == CharClass::Digit)
            return accept(LexState::Mantissa);
        if (k == CharClass::DecimalMark)
            return accept(LexState::Fraction);
        if (k == CharClass::ExponentMark)
            return accept(LexState::ExponentMark);
        return reject(state);
    // A second decimal mark is refused: in "1.2." the last point is dropped.
    case LexState::Fraction:
        if (k == CharClass::Digit)
            return accept(LexState::Fraction);
        if (k == CharClass::ExponentMark)
            return accept(LexState::ExponentMark);
        return reject(state);
    // After the mark comes one sign or digit, then only digits, so "1e--5" keeps a single '-'.
    case LexState::ExponentMark:
        if (k == CharClass::Sign || k == CharClass::Digit)
            return accept(LexState::Exponent);
        return reject(state);
    case LexState::Exponent:
        if (k == CharClass::Digit)
            return accept(LexState::Exponent);
        return reject(state);
    }
    return reject(state);
}

LexStep IntExpect(LexState state, QChar c)
{
    const CharClass k = classify(c);
    // Whole numbers are an optional sign followed by digits; any mark is refused.
    if (state == LexState::Start && (k == CharClass::Sign || k == CharClass::Digit))
        return accept(LexState::Mantissa);
    if (state == LexState::Mantissa && k == CharClass::Digit)
        return accept(LexState::Mantissa);
    return reject(state);
}

EntryCheck CheckNumericEntry(const QString& text, NumericMode mode, int cursor)
{
    EntryCheck result;
    result.cursor = cursor;
    LexState state = LexState::Start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const LexStep step = mode == NumericMode::Real ? RealExpect(state, text[i])
                                                       : IntExpect(state, text[i]);
        // A rejected character leaves the state unchanged. E.g. "1a2" with the caret at 3 gives
        // "12", with removed 1 and the caret at 2.
        if (step.accepted) {
            result.text += text[i];
            state = step.next;
        } else {
            ++result.removed;
            if (i < cursor)
                --result.cursor;
        }
    }
    // Keeps the caret within the cleaned text.
    if (result.cursor > result.text.size())
        result.cursor = static_cast<int>(result.text.size());
    if (result.cursor < 0)
        result.cursor = 0;
    return result;
}

double ReadNumber(const QString& text, NumericMode mode)
{
    // Collect the longest leading number in the C notation; the lexer has
    // already made sure of the order of the parts.
    std::string number;
    qsizetype i = 0;
    // Past the end, at yields NUL, which stops every loop below.
    const auto at = [&](qsizetype k) { return k < text.size() ? text[k].unicode() : u'\0'; };
    if (at(i) == u'+' || at(i) == u'-')
        number += static_cast<char>(text[i++].unicode());
    int mantissaDigits = 0;
    while (at(i) >= u'0' && at(i) <= u'9') {
        number += static_cast<char>(text[i++].unicode());
        ++mantissaDigits;
    }
    // In whole mode a mark ends the number; in real mode a comma is written as a point.
    if (mode == NumericMode::Real && (at(i) == u'.' || at(i) == u',')) {
        number += '.';
        ++i;
        while (at(i) >= u'0' && at(i) <= u'9') {
            number += static_cast<char>(text[i++].unicode());
            ++mantissaDigits;
        }
    }
    // No mantissa digit reads as 0, e.g. "-", "." or "-."; any exponent is then ignored.
    if (mantissaDigits == 0)
        return 0.0;
    if (mode == NumericMode::Real && (at(i) == u'e' || at(i) == u'E')) {
        std::string exponent = "e";
        qsizetype k = i + 1;
        if (at(k) == u'+' || at(k) == u'-')
            exponent += static_cast<char>(text[k++].unicode());
        bool digits = false;
        while (at(k) >= u'0' && at(k) <= u'9') {
            exponent += static_cast<char>(text[k++].unicode());
            digits = true;
        }
        // An exponent without digits is dropped, so "1e-" reads as 1.
        if (digits)
            number += exponent;
    }
    return DecimalValue(number);
}
