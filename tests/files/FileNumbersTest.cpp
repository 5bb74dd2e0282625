/*
 * Checks the text-to-number helpers and line splitting. LeadingNumber reads the number at the
 * start of a text, with a point or a comma as separator, and ignores what follows. A value beyond
 * the range of a double becomes infinity or a zero that keeps its sign. LeadingInt32 truncates and
 * clamps, and the format helpers write a point. SplitTextLines accepts any line end and decodes
 * UTF-8.
 */
#include "files/FileNumbers.h"
#include "files/TextLines.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One case: the text, whether a number must be found, and its value.
struct NumberCase {
    const char* text;
    bool found;
    double value;
};

class LeadingNumberTest : public ::testing::TestWithParam<NumberCase> { };

TEST_P(LeadingNumberTest, ReadsThePointOrCommaNumberAtTheStart)
{
    const NumberCase c = GetParam();
    const std::optional<double> value = LeadingNumber(QString::fromUtf8(c.text));
    ASSERT_EQ(value.has_value(), c.found) << c.text;
    if (c.found) {
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so decimal texts such as 4.1 need
        // not match bit for bit.
        EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
    }
}

// "12e" reads as 12, because an exponent marker without digits is left out. "7." and ".5" count as
// numbers, but a sign or a point alone does not.
INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumberTest,
    ::testing::Values(
        NumberCase{"12", true, 12.0},
        NumberCase{"  -3", true, -3.0},
        NumberCase{"+7", true, 7.0},
        NumberCase{"135.00000", true, 135.0},
        NumberCase{"135,00000", true, 135.0},
        NumberCase{"4.100000e+00", true, 4.1},
        NumberCase{"8,300000e+00", true, 8.3},
        NumberCase{"2.5E-3", true, 0.0025},
        NumberCase{".5", true, 0.5},
        NumberCase{"7.", true, 7.0},
        NumberCase{"12abc", true, 12.0},
        NumberCase{"12e", true, 12.0},
        NumberCase{"abc", false, 0.0},
        NumberCase{"", false, 0.0},
        NumberCase{"-", false, 0.0},
        NumberCase{".", false, 0.0},
        NumberCase{"true", false, 0.0}),
    [](const auto& info) { return "Text" + CaseName(info.param.text); });

TEST(LeadingNumber, TooLargeForADoubleIsInfinite)
{
    EXPECT_EQ(LeadingNumber(u"1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumber(u"-1e999"), -std::numeric_limits<double>::infinity());
}

// Both zeros compare equal to 0.0, so signbit is what tells the positive zero from the negative
// one.
TEST(LeadingNumber, TooSmallForADoubleIsZeroWithItsSign)
{
    const std::optional<double> tiny = LeadingNumber(u"1e-400");
    ASSERT_TRUE(tiny.has_value());
    EXPECT_EQ(*tiny, 0.0);
    EXPECT_FALSE(std::signbit(*tiny));
    const std::optional<double> negative = LeadingNumber(u"-2,5e-999");
    ASSERT_TRUE(negative.has_value());
    EXPECT_EQ(*negative, 0.0);
    EXPECT_TRUE(std::signbit(*negative));
    // The smallest subnormal is still a number of its own.
    EXPECT_EQ(LeadingNumber(u"4.9e-324"), std::numeric_limits<double>::denorm_min());
}

// A reader that judged by the written exponent alone would fail these cases. A 1 with 400 zeros is
// 10^400, and after e-5 it is still 10^395, too large. 10^-801 times 10^300 is 10^-501, too small.
// 10^-400 times 10^400 is exactly 1, and 25·10^400 times 10^-401 is 2.5.
TEST(LeadingNumber, SizeIsJudgedFromTheDigitsAndTheExponentTogether)
{
    // 1 followed by 400 zeros, times 10^-5: far above the largest double.
    const QString huge = "1" + QString(400, u'0') + "e-5";
    EXPECT_EQ(LeadingNumber(huge), std::numeric_limits<double>::infinity());
    // 800 zeros after the point before the 1, times 10^+300: far below.
    EXPECT_EQ(LeadingNumber(QString("0.") + QString(800, u'0') + "1e+300"), 0.0);
    // Long texts whose value is ordinary read exactly.
    EXPECT_EQ(LeadingNumber(QString(".") + QString(399, u'0') + "1e400"), 1.0);
    EXPECT_EQ(LeadingNumber(QString("25") + QString(400, u'0') + "e-401"), 2.5);
}

// Finite values outside the int32 range clamp to its limits, but an infinite reading gives no
// value at all.
TEST(LeadingInt32, TruncatesTowardZeroAndSaturates)
{
    EXPECT_EQ(LeadingInt32(u"3.9"), 3);
    EXPECT_EQ(LeadingInt32(u"-3.9"), -3);
    EXPECT_EQ(LeadingInt32(u"1e20"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(LeadingInt32(u"-99999999999"), std::numeric_limits<std::int32_t>::min());
    EXPECT_FALSE(LeadingInt32(u"1e999").has_value());
    EXPECT_FALSE(LeadingInt32(u"x1").has_value());
}

TEST(FormatNumbers, AlwaysWriteADecimalPoint)
{
    EXPECT_EQ(FormatFixedDecimals(135.0, 5), "135.00000");
    // -2.125 is exact in binary, so this is a true tie, and it rounds away from zero to -2.13.
    EXPECT_EQ(FormatFixedDecimals(-2.125, 2), "-2.13");
    EXPECT_EQ(FormatScientific(4.1, 6), "4.100000e+00");
    EXPECT_EQ(FormatScientific(-0.00083, 6), "-8.300000e-04");
}

// \n, \r\n, a lone \r and a mix of them each end one line. A final line end adds no empty last
// line, while two line ends in a row leave an empty one between them.
TEST(SplitTextLines, AcceptsEveryLineEnd)
{
    const QStringList expected{"a", "", "b c", "d"};
    EXPECT_EQ(SplitTextLines("a\n\nb c\nd\n"), expected);
    EXPECT_EQ(SplitTextLines("a\r\n\r\nb c\r\nd"), expected);
    EXPECT_EQ(SplitTextLines("a\r\rb c\rd\r"), expected);
    EXPECT_EQ(SplitTextLines("a\r\n\nb c\rd"), expected);
}

TEST(SplitTextLines, EmptyTextHasNoLines)
{
    EXPECT_TRUE(SplitTextLines("").isEmpty());
    // An empty text has no lines, but a text that is only a line end has one empty line.
    EXPECT_EQ(SplitTextLines("\n"), QStringList{""});
}

TEST(SplitTextLines, DecodesUtf8)
{
    EXPECT_EQ(SplitTextLines("/home/zoë/Données/Übung.txt\n"),
              QStringList{QStringLiteral("/home/zoë/Données/Übung.txt")});
}

} // namespace
