/*
 * Tests ModifyCalculConditions on the main window built by RunModelFixture. The fixture lets each
 * test script the conditions dialog's answer through answerDialog, and the values confirmed there
 * go to dataPlanets(), the run state mw->Run, the bodies' trajectory styles and the sky scale.
 * Each test starts a model, runs it with Go and Ticks, and changes the conditions while it runs or
 * after it stops. The tests then check that time, index and integrator state carry on, that a
 * change makes the present state the new xInit, that Cancel applies nothing, and that only usable
 * step, error and sky values are taken.
 */
#include "RunModelFixture.h"
#include "support/ParamNames.h"

#include <cmath>

namespace {

using ConditionsChange = RunModelFixture;

StateArray CurrentState()
{
    StateArray s;
    // The first kStateSize values of the integrator's yn hold the state, so they can be compared
    // with xInit.
    std::copy_n(rungeMod().yn.begin(), kStateSize, s.begin());
    return s;
}

TEST_F(ConditionsChange, MidRunChangeResumesFromTheSameStateWithTheNewSettings)
{
    mw->StartChenciner();
    Go();
    Ticks(10);
    const double time = mw->Run.Time;
    const StateArray state = CurrentState();
    answerDialog = [](CIModifDlg& dialog) {
        dialog.MethodeDeCalcul = 0;
        dialog.PasInitial = 0.005;
    };
    // After 10 ticks, the fixed step of 0.005 is taken, and the run goes on from the same time and
    // state.
    mw->ModifyCalculConditions();
    EXPECT_TRUE(mw->Timer1()->isActive());
    EXPECT_TRUE(mw->Run.TimerMayGo);
    EXPECT_TRUE(timeWindow().isVisible());
    EXPECT_EQ(mw->Run.Time, time);
    EXPECT_EQ(CurrentState(), state);
    EXPECT_EQ(mw->Run.Pas, 0.005);
    // A change makes the present state the initial one.
    EXPECT_EQ(dataPlanets().xInit, state);
    Ticks(4);
    // 10 ticks before plus 4 after gives index 14, and 4 steps of 0.005 add 0.02 to the time.
    EXPECT_EQ(mw->Run.Index, 14);
    EXPECT_NEAR(mw->Run.Time, time + 0.02, 1e-12);
}

TEST_F(ConditionsChange, CancelAppliesNothingAndTheRunGoesOn)
{
    mw->StartChenciner();
    radud().CalculConditionsHaveChanged = false;
    Go();
    Ticks(5);
    const DataPlanets before = dataPlanets();
    answerDialog = [](CIModifDlg& dialog) {
        dialog.IsOk = false;
        dialog.MethodeDeCalcul = 0;
        dialog.PasInitial = 1.0;
        dialog.Color1 = Qt::white;
    };
    mw->ModifyCalculConditions();
    EXPECT_FALSE(radud().CalculConditionsHaveChanged);
    EXPECT_EQ(dataPlanets().MethodeDeCalcul, before.MethodeDeCalcul);
    EXPECT_EQ(dataPlanets().PasInitial, before.PasInitial);
    EXPECT_EQ(dataPlanets().xInit, before.xInit);
    // (255, 0, 255) is the first body's own trajectory colour, untouched by the dialog's white.
    EXPECT_EQ(mw->Planet[0].Traj.AColor, QColor(255, 0, 255));
    EXPECT_TRUE(mw->Timer1()->isActive());
    Ticks(1);
    // The run carries on from 5 to 6 with one more tick.
    EXPECT_EQ(mw->Run.Index, 6);
}

TEST_F(ConditionsChange, OkWithoutChangeMarksTheConditionsButKeepsTheInitialState)
{
    mw->StartChenciner();
    radud().CalculConditionsHaveChanged = false;
    Go();
    Ticks(5);
    const StateArray initial = dataPlanets().xInit;
    // Filling yScale with 3 first shows that OK resets it to twelve 1s.
    dataPlanets().yScale.assign(12, 3.0);
    answerDialog = [](CIModifDlg& dialog) { dialog.Xerror = 1e-9; };
    mw->ModifyCalculConditions();
    EXPECT_TRUE(radud().CalculConditionsHaveChanged);
    EXPECT_EQ(dataPlanets().xInit, initial);
    // The error bound is taken without counting as a change; the scales reset.
    EXPECT_EQ(dataPlanets().ErrorRelativ, 1e-9);
    EXPECT_EQ(dataPlanets().yScale, std::vector<double>(12, 1.0));
}

TEST_F(ConditionsChange, StyleChangeCountsAsAChange)
{
    mw->StartChenciner();
    Go();
    Ticks(5);
    answerDialog = [](CIModifDlg& dialog) {
        // Only styles change here, yet xInit becomes the present state, as for any other change.
        dialog.PenSize2 = 4;
        dialog.PenVis3 = false;
    };
    mw->ModifyCalculConditions();
    EXPECT_EQ(mw->Planet[1].Traj.PenSize, 4);
    EXPECT_FALSE(mw->Planet[2].Traj.Visible);
    EXPECT_EQ(dataPlanets().xInit, CurrentState());
}

TEST_F(ConditionsChange, FromAdaptiveToFixedKeepsTheAdaptiveSettings)
{
    mw->StartChenciner();
    Go();
    Ticks(5);
    const double pasMax = dataPlanets().PasMax;
    answerDialog = [](CIModifDlg& dialog) {
        dialog.MethodeDeCalcul = 0;
        dialog.PasMaximum = 7.0;
        dialog.Xerror = 0.5;
    };
    mw->ModifyCalculConditions();
    EXPECT_EQ(dataPlanets().MethodeDeCalcul, 0);
    // Leaving the adaptive method keeps PasMax and keeps ErrorRelativ at 1e-07, ignoring the
    // dialog's 7.0 and 0.5.
    EXPECT_EQ(dataPlanets().PasMax, pasMax);
    EXPECT_EQ(dataPlanets().ErrorRelativ, 1e-07);
}

// Sun, Earth and Jupiter run with the adaptive method, whose step grows to
// 0.05; switching to the fixed step with the step shown (0.01) runs at 0.01.
TEST_F(ConditionsChange, ASwitchOfMethodRunsAtTheStepTheDialogShows)
{
    mw->StartSolaire();
    Go();
    // Up to 200 ticks, until the adaptive step has grown past 0.02.
    TicksUntil([&] { return mw->Run.Pas > 0.02; }, 200);
    ASSERT_GT(mw->Run.Pas, 0.02);
    answerDialog = [](CIModifDlg& dialog) {
        ASSERT_EQ(dialog.PasInitial, 0.01);
        dialog.MethodeDeCalcul = 0;
    };
    mw->ModifyCalculConditions();
    EXPECT_EQ(mw->Run.Pas, 0.01);
    const double time = mw->Run.Time;
    Ticks(1);
    EXPECT_NEAR(mw->Run.Time, time + 0.01, 1e-12);
    mw->ShowHeldStep();
    // The step is in years, so 0.01 × 365.25 = 3.6525 days.
    EXPECT_EQ(timeWindow().LabelPas()->text(), "time step = 3.6525 days");
}

// name identifies the case, answer scripts the dialog, and searchesAgain says whether the answer
// must restart the search for a period.
struct SearchAfterOk {
    const char* name;
    std::function<void(CIModifDlg&)> answer;
    bool searchesAgain;

    // Lets googletest print a case by its name instead of its bytes.
    friend void PrintTo(const SearchAfterOk& c, std::ostream* os) { *os << c.name; }
};

class PeriodAfterConditions : public RunModelFixture, public ::testing::WithParamInterface<SearchAfterOk> {};

// The figure-eight found periodic and stopped, then OK in the conditions
// dialog: a change makes the present state the start, and the search for a
// period begins again from it; OK without a change keeps what was found.
TEST_P(PeriodAfterConditions, AChangeStartsTheSearchAgainFromThePresentState)
{
    const SearchAfterOk& c = GetParam();
    mw->StartChenciner();
    Go();
    TicksUntil([&] { return mw->Run.MotionIsPeriodic; }, 5000);
    ASSERT_TRUE(mw->Run.MotionIsPeriodic);
    const double firstPeriod = mw->Run.Period;
    Ticks(1);
    // The run is stopped by hand after one more tick, then the held step is shown, so the time
    // window reports that periodic motion was found.
    mw->Timer1()->stop();
    mw->Run.TimerMayGo = false;
    mw->ShowHeldStep();
    ASSERT_EQ(timeWindow().LabelPeriodic()->text(), radud().texts().PeriodicMotion);

    answerDialog = c.answer;
    mw->ModifyCalculConditions();
    // Go is needed after the dialog to resume the stopped run.
    Go();
    Ticks(1);
    mw->ShowHeldStep();
    if (!c.searchesAgain) {
        EXPECT_TRUE(mw->Run.MotionIsPeriodic);
        EXPECT_EQ(mw->Run.Period, firstPeriod);
        EXPECT_EQ(timeWindow().LabelPeriodic()->text(), radud().texts().PeriodicMotion);
        return;
    }
    EXPECT_FALSE(mw->Run.MotionIsPeriodic);
    EXPECT_EQ(timeWindow().LabelPeriodic()->text(), radud().texts().LookingForPeriodicMotion);
    EXPECT_TRUE(timeWindow().LabelPeriode()->text().isEmpty());
    EXPECT_FALSE(timeWindow().LabelPas()->text().isEmpty());
    EXPECT_EQ(timeWindow().LabelCondition()->text(), radud().texts().ChencinerConditions);
    // The step label sits 20 pixels below the periodic label.
    EXPECT_EQ(timeWindow().LabelPas()->y(), timeWindow().LabelPeriodic()->y() + 20);
    // The same motion from its new start: one period on, found again, and
    // the period counts from the new start.
    const double restart = mw->Run.Time;
    // The period is found again about one period after the restart, showing that the search
    // started from the new initial state.
    TicksUntil([&] { return mw->Run.MotionIsPeriodic; }, 5000);
    ASSERT_TRUE(mw->Run.MotionIsPeriodic);
    EXPECT_NEAR(mw->Run.Period, 6.3259, 0.05);
    EXPECT_NEAR(mw->Run.Time, restart + mw->Run.Period, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PeriodAfterConditions,
    ::testing::Values(SearchAfterOk{"TrajectoryColour", [](CIModifDlg& d) { d.Color1 = QColor(10, 20, 30); }, true},
                      SearchAfterOk{"SmallerError", [](CIModifDlg& d) { d.Xerror = 1e-8; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The run goes on from its own time when Go is given: the time line says
// so, not 0.
TEST_F(ConditionsChange, StoppedRunStaysStoppedAndShowsItsOwnTime)
{
    mw->StartChenciner();
    Go();
    Ticks(120);
    mw->Timer1()->stop();
    mw->Run.TimerMayGo = false;
    mw->ModifyCalculConditions();
    EXPECT_FALSE(mw->Timer1()->isActive());
    EXPECT_FALSE(mw->Run.TimerMayGo);
    ASSERT_GT(mw->Run.Time, 1.0);
    // %06.2f pads the time to six characters, so a time of 1.23 shows as "T = 001.23 years".
    EXPECT_EQ(timeWindow().EFTime()->text(), QString::asprintf("T = %06.2f years", mw->Run.Time));
}

TEST_F(ConditionsChange, CancelLeavesAStoppedRunsTimeLine)
{
    mw->StartChenciner();
    Go();
    Ticks(120);
    mw->Timer1()->stop();
    mw->Run.TimerMayGo = false;
    mw->ShowHeldStep();
    const QString shown = timeWindow().EFTime()->text();
    ASSERT_TRUE(shown.startsWith("T = 00")) << shown.toStdString();
    ASSERT_NE(shown, "T = 000.00 year");
    answerDialog = [](CIModifDlg& dialog) { dialog.IsOk = false; };
    mw->ModifyCalculConditions();
    EXPECT_FALSE(mw->Timer1()->isActive());
    // Cancel leaves the text shown before the dialog as it was.
    EXPECT_EQ(timeWindow().EFTime()->text(), shown);
}

// Pixel distance of a body from the sky's centre.
double FromCentre(const TPt& p)
{
    // (400, 300) is the centre of the 800 by 600 sky.
    return std::hypot(p.x - 400.0, p.y - 300.0);
}

TEST_F(ConditionsChange, DoublingTheSkyWidthHalvesZoomSizesAndDistances)
{
    mw->StartLagrange(); // sky 25
    Go();
    Ticks(20);
    const double time = mw->Run.Time;
    const std::int32_t index = mw->Run.Index;
    const StateArray state = CurrentState();
    std::array<double, 3> distance{};
    for (std::size_t i = 0; i < 3; ++i)
        distance[i] = FromCentre(mw->Planet[i].Pos);
    answerDialog = [](CIModifDlg& dialog) {
        dialog.SkyWidth = 50.0;
        dialog.Color2 = QColor(10, 20, 30);
    };
    mw->ModifyCalculConditions();
    // 25 / 50 gives a zoom of 0.5; the scale drops from 800 / 25 = 32 to 800 / 50 = 16 pixels per
    // AU, and bodies shrink from 64 to 32 pixels.
    EXPECT_EQ(mw->Run.SkyZoom, 0.5);
    EXPECT_EQ(mw->Echelle->alpha.xx, 16.0);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(mw->Planet[i].Size, 32);
        EXPECT_NEAR(FromCentre(mw->Planet[i].Pos), distance[i] / 2, 1.0);
        // SavePos and PosInit are rescaled along with Pos, so trails and initial marks stay in
        // place on the new sky.
        EXPECT_EQ(mw->Planet[i].SavePos, mw->Planet[i].Pos);
        EXPECT_EQ(mw->Run.PosInit[i], mw->Run.PPosInit[i].Scale(*mw->Echelle));
    }
    // The confirmed styles go to the rebuilt bodies.
    EXPECT_EQ(mw->Planet[1].Traj.AColor, QColor(10, 20, 30));
    EXPECT_EQ(mw->Planet[0].Traj.AColor, QColor(255, 0, 255));
    EXPECT_EQ(mw->Run.Time, time);
    EXPECT_EQ(mw->Run.Index, index);
    EXPECT_EQ(CurrentState(), state);
    // And back: the first sizes again.
    answerDialog = [](CIModifDlg& dialog) { dialog.SkyWidth = 25.0; };
    mw->ModifyCalculConditions();
    EXPECT_EQ(mw->Run.SkyZoom, 1.0);
    EXPECT_EQ(mw->Planet[0].Size, 64);
}

// width is the dialog's sky width; taken says whether the model must adopt it.
struct SkyWidthAnswer {
    double width;
    bool taken;
};

class SkyWidthFromTheDialog : public RunModelFixture, public ::testing::WithParamInterface<SkyWidthAnswer> {};

// The width field only warns about a value outside 1 to 1000: a positive
// width is taken whatever it is, a width with no sky behind it is not.
TEST_P(SkyWidthFromTheDialog, OnlyAPositiveWidthRescalesTheSky)
{
    mw->StartLagrange(); // sky 25
    const StateArray xInit = dataPlanets().xInit;
    const double width = GetParam().width;
    answerDialog = [width](CIModifDlg& dialog) { dialog.SkyWidth = width; };
    mw->ModifyCalculConditions();
    // OK marks the conditions as changed even when the width is refused.
    EXPECT_TRUE(radud().CalculConditionsHaveChanged);
    if (GetParam().taken) {
        EXPECT_EQ(dataPlanets().SkyWidth, width);
        // For example, 0.5 gives a zoom of 50 and 2000 gives 0.0125.
        EXPECT_EQ(mw->Run.SkyZoom, 25.0 / width);
    } else {
        // Zero, negative, NaN and infinite widths leave the width at 25, the zoom at 1, the scale
        // at 32 and xInit as it was.
        EXPECT_EQ(dataPlanets().SkyWidth, 25.0);
        EXPECT_EQ(mw->Run.SkyZoom, 1.0);
        EXPECT_EQ(mw->Echelle->alpha.xx, 32.0); // 800 pixels over 25 AU
        EXPECT_EQ(dataPlanets().xInit, xInit);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, SkyWidthFromTheDialog,
                         ::testing::Values(SkyWidthAnswer{0.5, true}, SkyWidthAnswer{2000.0, true},
                                           SkyWidthAnswer{0.0, false}, SkyWidthAnswer{-25.0, false},
                                           SkyWidthAnswer{std::nan(""), false},
                                           SkyWidthAnswer{HUGE_VAL, false}),
                         [](const auto& info) { return "Width" + CaseName(info.param.width); });

// A step, largest step or error bound that cannot be run with is not taken
// (a step of 0 would freeze the run); a positive one outside the fields'
// advisory ranges is.
TEST_F(ConditionsChange, OnlyPositiveFiniteStepsAndErrorBoundsAreTaken)
{
    struct Case {
        double value;
        bool taken;
    };
    const Case cases[] = {{0.0, false},          {-0.01, false},      {std::nan(""), false},
                          {HUGE_VAL, false},     {-HUGE_VAL, false},  {5.0, true},
                          {1e-9, true}};
    for (const Case& c : cases) {
        // Each case starts the model afresh, so one case's values don't carry into the next.
        mw->StartChenciner(); // adaptive
        Go();
        Ticks(3);
        const DataPlanets before = dataPlanets();
        const double pas = mw->Run.Pas;
        answerDialog = [&c](CIModifDlg& dialog) {
            dialog.PasInitial = c.value;
            dialog.PasMaximum = c.value;
            dialog.Xerror = c.value;
        };
        mw->ModifyCalculConditions();
        if (c.taken) {
            EXPECT_EQ(dataPlanets().PasInitial, c.value);
            EXPECT_EQ(dataPlanets().PasMax, c.value);
            EXPECT_EQ(dataPlanets().ErrorRelativ, c.value);
            EXPECT_EQ(mw->Run.Pas, c.value);
        } else {
            EXPECT_EQ(dataPlanets().PasInitial, before.PasInitial) << c.value;
            EXPECT_EQ(dataPlanets().PasMax, before.PasMax) << c.value;
            EXPECT_EQ(dataPlanets().ErrorRelativ, before.ErrorRelativ) << c.value;
            EXPECT_EQ(mw->Run.Pas, pas) << c.value;
            EXPECT_EQ(dataPlanets().xInit, before.xInit) << c.value;
            // The run goes on.
            const int index = mw->Run.Index;
            Ticks(1);
            EXPECT_EQ(mw->Run.Index, index + 1) << c.value;
        }
    }
}

TEST_F(ConditionsChange, ResetCIMakesTheCurrentStateTheInitialState)
{
    mw->StartChenciner();
    Go();
    Ticks(30);
    const std::vector<TPt> posInit = mw->Run.PosInit;
    const double time = mw->Run.Time;
    // ResetCI copies each body's position and velocity into xInit: positions go in pairs at 0..5
    // and velocities at 6..11, while PosInit, time and index stay as they were.
    mw->ResetCI();
    const StateArray& x = dataPlanets().xInit;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(x[2 * i], mw->Planet[i].PPos.xx);
        EXPECT_EQ(x[2 * i + 1], mw->Planet[i].PPos.yy);
        EXPECT_EQ(x[6 + 2 * i], mw->Planet[i].VVit.xx);
        EXPECT_EQ(x[7 + 2 * i], mw->Planet[i].VVit.yy);
    }
    EXPECT_EQ(mw->Run.PosInit, posInit);
    EXPECT_EQ(mw->Run.Time, time);
    EXPECT_EQ(mw->Run.Index, 30);
    // A new set-up from it starts where the run was.
    const StateArray now = CurrentState();
    mw->InitCalcul();
    // Setting up again from xInit rebuilds exactly the present integrator state.
    mw->SetInitialsConditions();
    EXPECT_EQ(CurrentState(), now);
}

} // namespace
