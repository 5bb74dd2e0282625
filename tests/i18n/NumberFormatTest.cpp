/*
 * Checks FormatNumber against hand-written English results, converted for each locale by swapping
 * "." for its decimal mark and "," for its group separator. The same cases run in the C, French
 * and German locales, and again with a C-library process locale installed from kCommaLocales, so
 * the output must not depend on that process locale. Further tests cover German marks written out
 * in full, NaN and infinities, and RadudBasic::myFormat, which formats with a locale and then
 * turns the first comma into a point.
 */
#include "i18n/NumberFormat.h"
#include "i18n/RadudBasic.h"
#include "support/ProcessLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct FormatCase {
    const char* pattern;
    double value;
    const char* english; // written with "." and, where grouped, ","
};

// Worked out by hand from the pattern rules.
const FormatCase kCases[] = {
    {"000.00", 0.0, "000.00"},
    {"000.00", 12.3456, "012.35"},
    {"000.00", 1234.5, "1234.50"},
    {"000.00", -3.5, "-003.50"},
    {"###.00", 0.5, ".50"},
    {"###.00", 365.25, "365.25"},
    {"+###.00", 1.5, "+1.50"},
    {"+###.00", -2.25, "-2.25"},
    {"+###.00", 0.0, "+.00"},
    {"+###.00", -0.001, "+.00"},
    {"###.0000", 0.0365, ".0365"},
    {"###.0000", 3.65, "3.6500"},
    {"+##.000000000e", 1.5, "+1.500000000e+00"},
    {"+##.000000000e", -0.000123, "-1.230000000e-04"},
    {"+##.000000000e", 0.0, "+0.000000000e+00"},
    {"+##.000000000e", 6.02e23, "+6.020000000e+23"},
    {"+#.00000000e", 8.3, "+8.30000000e+00"},
    {"##.000000e", 4.1, "4.100000e+00"},
    {"-#.000000e", 0.1, "1.000000e-01"},
    {"-#.000000e", -1234.5, "-1.234500e+03"},
    {"#.00E", 1e-5, "1.00E-05"},
    {"#.00E", 9.999, "1.00E+01"},
    {"0.######", 0.01, "0.01"},
    {"0.######", 1.0, "1"},
    {"0.######", 0.0001234567, "0.000123"},
    {"####.00", 2.234, "2.23"},
    {"####.00", 1000.0, "1000.00"},
    {"###.00000", 12.5, "12.50000"},
    {"-###.0##", -0.5, "-.5"},
    {"-###.0##", 2.0, "2.0"},
    {"-###.0##", 1.23456, "1.235"},
    {"+##.00000", 0.97000436, "+.97000"},
    {"+##.00000", -0.93240737, "-.93241"},
    {"+##.00000000", 1.0, "+1.00000000"},
    {"+##.000", 0.5, "+.500"},
    {"+###.00000000", -1.25, "-1.25000000"},
    {"0", 7.6, "8"},
    {"0", 0.0, "0"},
    {"#.##", 0.0, "0"},
    {"0%", 0.25, "25%"},
    {"#,###.00", 1234567.891, "1,234,567.89"},
    {"\"+##.000000000e\"", 1.5, "+1.500000000e+00"},
    {"T = 000.00", 2.5, "T = 002.50"},
};

// The expected text in a locale: "." becomes its decimal mark and "," its
// group separator.
QString inLocale(const char* english, const QLocale& locale)
{
    // Each "." and "," of the English text is swapped for the locale's mark, for example
    // "1,234,567.89" becomes "1.234.567,89" in German.
    QString text;
    for (QChar c : QString::fromLatin1(english)) {
        if (c == '.')
            text += locale.decimalPoint();
        else if (c == ',')
            text += locale.groupSeparator();
        else
            text += c;
    }
    return text;
}

class NumberFormatIn : public ::testing::TestWithParam<QLocale::Language> { };

TEST_P(NumberFormatIn, PatternsOfTheProgram)
{
    // QLocale(QLocale::C) would go through the language constructor, so the C case uses
    // QLocale::c() directly.
    const QLocale locale = GetParam() == QLocale::C ? QLocale::c() : QLocale(GetParam());
    for (const FormatCase& c : kCases)
        EXPECT_EQ(FormatNumber(c.value, QString::fromLatin1(c.pattern), locale), inLocale(c.english, locale))
            << c.pattern << " " << c.value << " in " << locale.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberFormatIn,
    ::testing::Values(QLocale::C, QLocale::French, QLocale::German),
    [](const ::testing::TestParamInfo<QLocale::Language>& info) {
        // The test is named after the language code, for example "fr".
        return QLocale::languageToCode(info.param).toStdString();
    });

// The program runs in the C library's locale of the user's environment; the
// digits and the marks must come out the same as under the C locale.
class NumberFormatUnderProcessLocale : public ::testing::TestWithParam<const char*> { };

TEST_P(NumberFormatUnderProcessLocale, GivesTheSameTextsAsUnderTheCLocale)
{
    // ProcessLocale installs the named C-library locale for the lifetime of this object. If
    // installation fails, ASSERT stops the test rather than comparing under the wrong locale.
    const ProcessLocale process(GetParam());
    ASSERT_TRUE(process.Installed());
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::French), QLocale(QLocale::German)}) {
        for (const FormatCase& c : kCases)
            EXPECT_EQ(FormatNumber(c.value, QString::fromLatin1(c.pattern), locale), inLocale(c.english, locale))
                << c.pattern << " " << c.value << " in " << locale.name().toStdString() << " under "
                << GetParam();
    }
}

INSTANTIATE_TEST_SUITE_P(ProcessLocales, NumberFormatUnderProcessLocale, ::testing::ValuesIn(kCommaLocales),
    [](const ::testing::TestParamInfo<const char*>& info) {
        // The first five characters of the locale name become the test name, so a name such as
        // "fr_FR.UTF-8" gives "fr_FR".
        return std::string(info.param).substr(0, 5);
    });

TEST(NumberFormat, GermanMarksWrittenOut)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // In German the group separator is "." and the decimal mark is ",". The exponent keeps its "e"
    // and sign.
    EXPECT_EQ(FormatNumber(1234567.891, "#,###.00", german), "1.234.567,89");
    EXPECT_EQ(FormatNumber(0.5, "###.00", german), ",50");
    EXPECT_EQ(FormatNumber(1.5, "+##.000000000e", german), "+1,500000000e+00");
}

TEST(NumberFormat, NotANumberAndInfinity)
{
    // The pattern does not apply to NaN. For infinity, a '+' in the pattern still adds the sign.
    EXPECT_EQ(FormatNumber(std::nan(""), "000.00", QLocale::c()), "NaN");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "+###.00", QLocale::c()), "+INF");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "###.00", QLocale::c()), "-INF");
}

TEST(MyFormat, TurnsOnlyTheFirstCommaIntoAPoint)
{
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale german(QLocale::German, QLocale::Germany);
    // French and German write "1,5" and "−2,5" first. The first comma is then turned into a point.
    EXPECT_EQ(RadudBasic::myFormat(1.5, "+##.000000000e", french), "+1.500000000e+00");
    EXPECT_EQ(RadudBasic::myFormat(-0.25, "+##.000000000e", german), "-2.500000000e-01");
    // Without a comma the text is unchanged.
    EXPECT_EQ(RadudBasic::myFormat(1.5, "+##.000000000e", QLocale::c()), "+1.500000000e+00");
    // Two commas: only the first becomes a point.
    EXPECT_EQ(RadudBasic::myFormat(1234567.0, "#,###.00", QLocale::c()), "1.234,567.00");
}

TEST(MyFormat, UsesTheDefaultLocale)
{
    // myFormat without a locale uses QLocale(), the default. The saved default is put back at the
    // end so that later tests are not run in German.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(RadudBasic::myFormat(2.5, "000.00"), "002.50");
    EXPECT_EQ(FormatNumber(2.5, "000.00", QLocale()), "002,50");
    QLocale::setDefault(saved);
}

} // namespace
