/*
 * Checks CheckNumericEntry, which takes a text and its caret and returns the text without the
 * characters that do not fit a number, the caret moved back by the characters removed before it,
 * and the count removed. Also checks ReadNumber, which reads a text in real or whole mode. Each
 * table row gives the input, the expected result and the number read. Typed rows end at one new
 * key, Pasted rows carry several misfits at once. For example, "ab12" with the caret at 2 loses
 * both letters before it, so the caret becomes 0.
 */
#include "controls/NumericEntryCheck.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

// One row: typed text and caret, then the expected text, caret, count of removed characters and
// the number read from the result.
struct EntryCase {
    const char* typed;
    int cursor;
    const char* shown;
    int shownCursor;
    int removed;
    double value;
};

// Names a case in gtest output by its typed text alone.
void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << '"' << c.typed << '"';
}

// Two suites, so separate tables run in real and whole mode.
class RealEntry : public ::testing::TestWithParam<EntryCase> {};
class WholeEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(RealEntry, KeepsWhatFitsAndReadsIt)
{
    const EntryCase& c = GetParam();
    const EntryCheck r = CheckNumericEntry(QString::fromUtf8(c.typed), NumericMode::Real, c.cursor);
    EXPECT_EQ(r.text, QString::fromUtf8(c.shown));
    EXPECT_EQ(r.cursor, c.shownCursor);
    EXPECT_EQ(r.removed, c.removed);
    EXPECT_DOUBLE_EQ(ReadNumber(r.text, NumericMode::Real), c.value);
}

TEST_P(WholeEntry, KeepsWhatFitsAndReadsIt)
{
    const EntryCase& c = GetParam();
    const EntryCheck r = CheckNumericEntry(QString::fromUtf8(c.typed), NumericMode::Whole, c.cursor);
    EXPECT_EQ(r.text, QString::fromUtf8(c.shown));
    EXPECT_EQ(r.cursor, c.shownCursor);
    EXPECT_EQ(r.removed, c.removed);
    EXPECT_DOUBLE_EQ(ReadNumber(r.text, NumericMode::Whole), c.value);
}

// In real mode "." and "," are both decimal marks, one per number; a sign is kept at the start or
// right after e or E; e is refused at the very start; the exponent takes only digits after its
// sign.
INSTANTIATE_TEST_SUITE_P(Typed, RealEntry, ::testing::Values(
    EntryCase{"", 0, "", 0, 0, 0.0},
    EntryCase{"-", 1, "-", 1, 0, 0.0},
    EntryCase{"+", 1, "+", 1, 0, 0.0},
    EntryCase{".", 1, ".", 1, 0, 0.0},
    EntryCase{",5", 2, ",5", 2, 0, 0.5},
    EntryCase{"-1.25", 5, "-1.25", 5, 0, -1.25},
    EntryCase{"+3,75", 5, "+3,75", 5, 0, 3.75},
    EntryCase{"12a", 3, "12", 2, 1, 12.0},          // letter after two digits
    EntryCase{"1a2", 2, "12", 1, 1, 12.0},          // letter between digits
    EntryCase{"1.2.", 4, "1.2", 3, 1, 1.2},         // second decimal mark
    EntryCase{"1,2.", 4, "1,2", 3, 1, 1.2},
    EntryCase{"1-", 2, "1", 1, 1, 1.0},             // sign after a digit
    EntryCase{"--", 2, "-", 1, 1, 0.0},             // second sign at the start
    EntryCase{"e", 1, "", 0, 1, 0.0},               // exponent mark at the start
    EntryCase{"1e", 2, "1e", 2, 0, 1.0},
    EntryCase{"1E-", 3, "1E-", 3, 0, 1.0},
    EntryCase{"1e-3", 4, "1e-3", 4, 0, 0.001},
    EntryCase{"2.5E+2", 6, "2.5E+2", 6, 0, 250.0},
    EntryCase{"1e2.", 4, "1e2", 3, 1, 100.0},       // decimal mark in the exponent
    EntryCase{"1e+-2", 5, "1e+2", 4, 1, 100.0},
    EntryCase{"-e5", 3, "-e5", 3, 0, 0.0},          // exponent after a leading sign
    EntryCase{".e5", 3, ".e5", 3, 0, 0.0},
    EntryCase{"1 2", 3, "12", 2, 1, 12.0},          // a blank
    EntryCase{"1.5-", 4, "1.5", 3, 1, 1.5},         // sign in the fraction
    EntryCase{"1.5x", 4, "1.5", 3, 1, 1.5},
    EntryCase{"1.5e", 4, "1.5e", 4, 0, 1.5},        // exponent mark after the fraction
    EntryCase{"1e.", 3, "1e", 2, 1, 1.0},           // just after the exponent mark
    EntryCase{"1eE", 3, "1e", 2, 1, 1.0},
    EntryCase{"1e ", 3, "1e", 2, 1, 1.0},
    EntryCase{"1e5e", 4, "1e5", 3, 1, 1e5},         // exponent mark in the exponent
    EntryCase{"1e5x", 4, "1e5", 3, 1, 1e5}),
    [](const auto& info) { return "Text" + CaseName(info.param.typed); });

INSTANTIATE_TEST_SUITE_P(Pasted, RealEntry, ::testing::Values(
    EntryCase{"1a2b3", 5, "123", 3, 2, 123.0},      // every misfit goes at once
    EntryCase{"x-1.5yz", 7, "-1.5", 4, 3, -1.5},
    EntryCase{" 4,5 ", 5, "4,5", 3, 2, 4.5},
    EntryCase{"1.5e3e4", 7, "1.5e34", 6, 1, 1.5e34},
    EntryCase{"ab12", 2, "12", 0, 2, 12.0}),        // caret before the digits
    [](const auto& info) { return "Text" + CaseName(info.param.typed); });

// Whole mode keeps a leading sign and digits; any decimal or exponent mark is removed.
INSTANTIATE_TEST_SUITE_P(Typed, WholeEntry, ::testing::Values(
    EntryCase{"", 0, "", 0, 0, 0.0},
    EntryCase{"-", 1, "-", 1, 0, 0.0},
    EntryCase{"-42", 3, "-42", 3, 0, -42.0},
    EntryCase{"+7", 2, "+7", 2, 0, 7.0},
    EntryCase{"1.", 2, "1", 1, 1, 1.0},             // decimal mark
    EntryCase{"1,", 2, "1", 1, 1, 1.0},
    EntryCase{"1e", 2, "1", 1, 1, 1.0},             // exponent mark
    EntryCase{"1-", 2, "1", 1, 1, 1.0},             // sign after a digit
    EntryCase{"x", 1, "", 0, 1, 0.0},
    EntryCase{"1a2b", 4, "12", 2, 2, 12.0}),
    [](const auto& info) { return "Text" + CaseName(info.param.typed); });

TEST(ReadNumber, HugeExponentIsNotFinite)
{
    // Exponents past the double range give infinity with the sign kept; far below it they give 0.
    EXPECT_TRUE(std::isinf(ReadNumber("1e999", NumericMode::Real)));
    EXPECT_TRUE(std::isinf(ReadNumber("-1e999", NumericMode::Real)));
    EXPECT_EQ(ReadNumber("1e-999", NumericMode::Real), 0.0);
}

TEST(ReadNumber, SizeIsJudgedFromTheDigitsAndTheExponentTogether)
{
    // 1 followed by 400 zeros, times 10^-5, is too large for a double.
    EXPECT_EQ(ReadNumber("1" + QString(400, u'0') + "e-5", NumericMode::Real),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadNumber("-1" + QString(400, u'0') + "e-5", NumericMode::Real),
              -std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadNumber("1" + QString(400, u'0'), NumericMode::Whole),
              std::numeric_limits<double>::infinity());
    // 0.000...1 with 800 zeros, times 10^+300, is too small: 0.
    EXPECT_EQ(ReadNumber("," + QString(800, u'0') + "1e+300", NumericMode::Real), 0.0);
    // A 1 after 399 zeros behind the mark is 10^-400, and times 10^400 gives exactly 1.
    EXPECT_EQ(ReadNumber("." + QString(399, u'0') + "1e400", NumericMode::Real), 1.0);
}

TEST(ReadNumber, WholeModeStopsAtAnyMark)
{
    // Whole mode reads the digits before the first mark and ignores the rest.
    EXPECT_EQ(ReadNumber("12.7", NumericMode::Whole), 12.0);
    EXPECT_EQ(ReadNumber("12e3", NumericMode::Whole), 12.0);
}

TEST(Lexers, RealAcceptsEveryBeginningOfANumber)
{
    const QString number = "-12,5e+07";
    LexState s = LexState::Start;
    // Feeds "-12,5e+07" to the real lexer one character at a time; each must be accepted, and the
    // walk ends in the Exponent state.
    for (QChar c : number) {
        const LexStep step = RealExpect(s, c);
        ASSERT_TRUE(step.accepted) << QString(c).toStdString();
        s = step.next;
    }
    EXPECT_EQ(s, LexState::Exponent);
}

} // namespace
