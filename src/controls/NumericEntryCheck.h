#pragma once

#include <QString>

// The keystroke check of a numeric field, without any widget: the lexers of
// whole and real numbers, the cleaning of a changed text and the reading of
// the number it holds.

enum class NumericMode { Whole, Real };

// Lexer states. Whole numbers use Start and Mantissa only.
enum class LexState { Start, Mantissa, Fraction, ExponentMark, Exponent };

struct LexStep {
    bool accepted;
    LexState next;
};

// Judges one character in the given state. Every beginning of a number is
// accepted: a sign alone, a decimal mark alone, a mantissa followed by the
// exponent mark with or without the exponent's sign. "." and "," are both
// decimal marks, whatever the locale.
LexStep RealExpect(LexState state, QChar c);
LexStep IntExpect(LexState state, QChar c);

struct EntryCheck {
    QString text;      // the text with every rejected character removed
    int cursor = 0;    // the caret, moved left by the characters removed before it
    int removed = 0;   // how many characters were rejected
};

// Runs the whole text through the mode's lexer in one pass. A rejected
// character is dropped and the lexer goes on in the state it was in, so a
// pasted text keeps everything that fits and what is shown is what is read.
EntryCheck CheckNumericEntry(const QString& text, NumericMode mode, int cursor);

// Reads the leading number of a text that the lexer accepts (also a partial
// one such as "-", "." or "1e-"): 0 when it holds no digit of a mantissa.
// A comma reads as a decimal point. A number too large for a double reads as
// infinite, which the caller refuses, and one too small as 0.
double ReadNumber(const QString& text, NumericMode mode);
