/*
 * Checks the lines TimeWindowTexts builds in English (0), French (1) and German (2), and that its
 * numbers follow the locale it is given, then CompteurWin's design layout, its two stacked
 * layouts, its title per language and its opening time. The language of radud() and the default
 * QLocale are shared by the whole process, so every test sets them first and puts back English and
 * the system locale after.
 */
#include "display/CompteurWin.h"
#include "display/TimeWindowTexts.h"
#include "i18n/RadudBasic.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

class TimeWindowTextsTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override
    {
        radud().Langage = 0;
        radud().SetLangage();
        QLocale::setDefault(QLocale::system());
    }
    static TimeWindowTexts texts(int language)
    {
        radud().Langage = language;
        radud().SetLangage();
        // The C locale gives '.' as the decimal mark whatever the desktop uses.
        return TimeWindowTexts{radud().texts(), QLocale::c()};
    }
};

TEST_F(TimeWindowTextsTest, EnglishLines)
{
    const TimeWindowTexts t = texts(0);
    EXPECT_EQ(t.Time(0.0), "T = 000.00 year");
    EXPECT_EQ(t.Time(1.0), "T = 001.00 year");
    // Three integer digits padded with zeros and two decimals, rounded: 12.345 gives 012.35; above
    // 1 the plural is used unless the second argument is false.
    EXPECT_EQ(t.Time(12.345), "T = 012.35 years");
    EXPECT_EQ(t.Time(12.345, false), "T = 012.35 year");
    EXPECT_EQ(t.Period(1.0), "Periode: 1.00 year");
    EXPECT_EQ(t.Period(6.3259), "Periode: 6.33 years");
    EXPECT_EQ(t.Step(1.0), "time step = 1.0000 day");
    // A zero integer part is dropped: 0.36525 gives .3653, four decimals, and stays singular.
    EXPECT_EQ(t.Step(0.36525), "time step = .3653 day");
    EXPECT_EQ(t.Step(3.6525), "time step = 3.6525 days");
    // The sign is always written: -0.25 gives -.25.
    EXPECT_EQ(t.MousePosition(1.5, -0.25), "Mouse position x = +1.50 y = -.25 AU");
}

TEST_F(TimeWindowTextsTest, FrenchLines)
{
    const TimeWindowTexts t = texts(1);
    EXPECT_EQ(t.Time(2.0), "T = 002.00" + radud().texts().YearsStr);
    EXPECT_EQ(t.MousePosition(0.0, 2.0), "Position de la souris x = +.00 y = +2.00 UA");
}

TEST_F(TimeWindowTextsTest, GermanLines)
{
    const TimeWindowTexts t = texts(2);
    EXPECT_EQ(t.Time(0.5), "T = 000.50 Jahr");
    EXPECT_EQ(t.Time(3.0), "T = 003.00 Jahre");
    EXPECT_EQ(t.Step(2.0), "Zeitschritt = 2.0000 Tage");
    EXPECT_EQ(t.MousePosition(-1.0, 1.0), "Mausposition x = -1.00 y = +1.00 AE");
}

TEST_F(TimeWindowTextsTest, NumbersFollowTheUsersLocale)
{
    radud().Langage = 2;
    radud().SetLangage();
    // German words with the German locale's comma: 3.25 gives 003,25.
    const TimeWindowTexts t{radud().texts(), QLocale(QLocale::German)};
    EXPECT_EQ(t.Time(3.25), "T = 003,25 Jahre");
}

TEST(CompteurWinTest, DesignLayoutAndStacking)
{
    CompteurWin window;
    EXPECT_TRUE(window.isHidden());
    EXPECT_EQ(window.height(), 213);
    EXPECT_EQ(window.EFTime()->y(), 6);
    EXPECT_EQ(window.LabelPeriode()->y(), 81);
    EXPECT_TRUE(window.EFTime()->isReadOnly());

    window.StackLines();
    // Stacked lines sit 20 apart from 45, and the window's height is the last line's y plus 40:
    // 105 + 40 = 145.
    EXPECT_EQ(window.EFTime()->y(), 15);
    EXPECT_EQ(window.LabelPeriodic()->y(), 45);
    EXPECT_EQ(window.LabelPas()->y(), 65);
    EXPECT_EQ(window.LabelCondition()->y(), 85);
    EXPECT_EQ(window.STMousePos()->y(), 105);
    EXPECT_EQ(window.LabelPeriode()->y(), 81); // keeps its place
    EXPECT_EQ(window.height(), 145);

    // The period line joins at 65 and pushes the lines below it down 20, so the height becomes 125
    // + 40 = 165.
    window.StackLinesWithPeriod();
    EXPECT_EQ(window.LabelPeriodic()->y(), 45);
    EXPECT_EQ(window.LabelPeriode()->y(), 65);
    EXPECT_EQ(window.LabelPas()->y(), 85);
    EXPECT_EQ(window.LabelCondition()->y(), 105);
    EXPECT_EQ(window.STMousePos()->y(), 125);
    EXPECT_EQ(window.height(), 165);
}

TEST(CompteurWinTest, TitleFollowsTheLanguage)
{
    CompteurWin window;
    const char* titles[] = {"Time", "Temps", "Zeit"};
    // One window for all three languages: its title follows each language change without being
    // made again.
    for (int language = 0; language < 3; ++language) {
        radud().Langage = language;
        radud().SetLangage();
        EXPECT_EQ(window.windowTitle(), titles[language]);
    }
    radud().Langage = 0;
    radud().SetLangage();
}

TEST(CompteurWinTest, OpensWithTheZeroTime)
{
    radud().Langage = 0;
    radud().SetLangage();
    // The C locale makes the opening time read with '.', whatever the desktop's mark.
    QLocale::setDefault(QLocale::c());
    CompteurWin window;
    EXPECT_EQ(window.EFTime()->text(), "T = 000.00 year");
    QLocale::setDefault(QLocale::system());
}

} // namespace
