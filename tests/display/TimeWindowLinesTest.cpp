#include "RunModelFixture.h"

#include "support/ProcessLocale.h"

namespace {

class TimeWindowLinesTest : public RunModelFixture {
protected:
    // The figure-eight run at the fixed step 0.01 until found periodic, its
    // lines shown, the time window open and the mouse on the sky at
    // (+1.50, +1.00).
    void PeriodicFigureEightWithTheMouseOnTheSky();
};

void SetLanguage(int language)
{
    radud().Langage = language;
    radud().SetLangage();
}

// 100 pixels per astronomical unit, origin at (400, 300), y upwards.
void SimpleScale(MW& window)
{
    TEchelle scale;
    scale.alpha.Set(100.0, -100.0);
    scale.beta.Set(400.0, 300.0);
    window.Echelle = scale;
}

void TimeWindowLinesTest::PeriodicFigureEightWithTheMouseOnTheSky()
{
    answerDialog = FixedStepOfHundredth;
    mw->StartChenciner();
    Go();
    TicksUntil([&] { return mw->Run.MotionIsPeriodic; }, 5000);
    Ticks(1);
    mw->ShowHeldStep();
    timeWindow().show();
    SimpleScale(*mw);
    mw->Win_MouseMove(550, 200);
}

// The words a line in each language is made of, English, French, German.
struct LanguageLines {
    int language;
    const char* years;
    const char* periodic;
    const char* period;
    const char* step;
    const char* conditions;
    const char* mouse;
};

const LanguageLines kLanguages[] = {
    {2, " Jahre", "Periodische Bewegung", "Zeitraum: ", "Zeitschritt = 3.6525 Tage", "(8-Bahnen-Bedingungen)",
     "Mausposition x = +1.50 y = +1.00 AE"},
    {1, " ans", "Mouvement p\u00e9riodique", "P\u00e9riode: ", "pas temporel = 3.6525 jours",
     "(Conditions des orbites en 8)", "Position de la souris x = +1.50 y = +1.00 UA"},
    {0, " years", "Periodic motion", "Periode: ", "time step = 3.6525 days", "(8 orbits Conditions)",
     "Mouse position x = +1.50 y = +1.00 AU"},
};

// A figure-eight found periodic and stopped: a change of language renames
// every line at once, with the figures the run left there.
TEST_F(TimeWindowLinesTest, ALanguageChangeRenamesEveryLineOfAStoppedRunAtOnce)
{
    PeriodicFigureEightWithTheMouseOnTheSky();
    ASSERT_TRUE(mw->Run.MotionIsPeriodic);
    // Stop.
    mw->Timer1()->stop();
    mw->Run.TimerMayGo = false;

    // "T = 006.34 years" and "Periode: 6.33 years": the figures stay.
    const QString time = timeWindow().EFTime()->text().section(QLatin1Char(' '), 2, 2);
    const QString period = timeWindow().LabelPeriode()->text().section(QLatin1Char(' '), 1, 1);
    ASSERT_EQ(timeWindow().EFTime()->text(), "T = " + time + " years");
    ASSERT_EQ(timeWindow().LabelPeriode()->text(), "Periode: " + period + " years");

    for (const LanguageLines& l : kLanguages) {
        SetLanguage(l.language);
        EXPECT_EQ(timeWindow().EFTime()->text(), "T = " + time + l.years) << l.language;
        EXPECT_EQ(timeWindow().LabelPeriodic()->text(), QString::fromUtf8(l.periodic)) << l.language;
        EXPECT_EQ(timeWindow().LabelPeriode()->text(), QString::fromUtf8(l.period) + period + l.years)
            << l.language;
        EXPECT_EQ(timeWindow().LabelPas()->text(), l.step) << l.language;
        EXPECT_EQ(timeWindow().LabelCondition()->text(), QString::fromUtf8(l.conditions)) << l.language;
        EXPECT_EQ(timeWindow().STMousePos()->text(), QString::fromUtf8(l.mouse)) << l.language;
    }
    timeWindow().hide();
}

// Just set up, before any step: the search line and the preset's name follow
// the language; the lines the set-up emptied stay empty.
TEST_F(TimeWindowLinesTest, ALanguageChangeRenamesTheLinesOfARunJustSetUp)
{
    mw->StartChenciner();
    SetLanguage(2);
    EXPECT_EQ(timeWindow().LabelPeriodic()->text(), "Suche nach einer periodischen Bewegung");
    EXPECT_EQ(timeWindow().LabelCondition()->text(), "(8-Bahnen-Bedingungen)");
    EXPECT_TRUE(timeWindow().LabelPeriode()->text().isEmpty());
    EXPECT_TRUE(timeWindow().LabelPas()->text().isEmpty());
    EXPECT_TRUE(timeWindow().STMousePos()->text().isEmpty());
    SetLanguage(0);
}

// What a new run or a move of the mouse off the sky cleared stays cleared
// through a change of language: the old run's period, the mouse line.
TEST_F(TimeWindowLinesTest, ALanguageChangeBringsNoClearedLineBack)
{
    PeriodicFigureEightWithTheMouseOnTheSky();
    ASSERT_FALSE(timeWindow().LabelPeriode()->text().isEmpty());
    ASSERT_FALSE(timeWindow().STMousePos()->text().isEmpty());

    // A new run: no period, no mouse position yet.
    mw->StartChenciner();
    for (const int language : {2, 1, 0}) {
        SetLanguage(language);
        EXPECT_TRUE(timeWindow().LabelPeriode()->text().isEmpty()) << language;
        EXPECT_EQ(timeWindow().LabelPeriodic()->text(), radud().texts().LookingForPeriodicMotion) << language;
        EXPECT_TRUE(timeWindow().STMousePos()->text().isEmpty()) << language;
    }
    timeWindow().hide();
}

// Conditions read from a file are named by the file, in every language.
TEST_F(TimeWindowLinesTest, AFilesNameStaysThroughALanguageChange)
{
    const QString saved = App::instance().CondFileName;
    App::instance().CondFileName = QStringLiteral("Trois corps");
    ReadFileWith([] { return true; });
    mw->StartFromFile();
    SetLanguage(1);
    EXPECT_EQ(timeWindow().LabelCondition()->text(), "Trois corps");
    SetLanguage(0);
    App::instance().CondFileName = saved;
}

class TimeWindowUnderProcessLocale : public TimeWindowLinesTest,
                                     public ::testing::WithParamInterface<const char*> { };

// On a German or French desktop the time window writes every digit its
// patterns ask for, with the desktop's decimal comma.
TEST_P(TimeWindowUnderProcessLocale, LinesAfterAStepShowEveryDigitWithTheUsersMark)
{
    const ProcessLocale process(GetParam());
    ASSERT_TRUE(process.Installed());
    answerDialog = FixedStepOfHundredth;
    mw->StartChenciner();
    Go();
    Ticks(50);
    mw->ShowHeldStep();
    EXPECT_EQ(timeWindow().EFTime()->text(), "T = 000,50 year");
    EXPECT_EQ(timeWindow().LabelPas()->text(), "time step = 3,6525 days");
    timeWindow().show();
    SimpleScale(*mw);
    mw->Win_MouseMove(450, 350);
    EXPECT_EQ(timeWindow().STMousePos()->text(), "Mouse position x = +,50 y = -,50 AU");
    timeWindow().hide();
}

INSTANTIATE_TEST_SUITE_P(ProcessLocales, TimeWindowUnderProcessLocale, ::testing::ValuesIn(kCommaLocales),
    [](const ::testing::TestParamInfo<const char*>& info) {
        return std::string(info.param).substr(0, 5);
    });

} // namespace
