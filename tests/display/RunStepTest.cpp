#include "RunModelFixture.h"

#include "app/App.h"
#include "display/RepaintPacer.h"
#include "engine/DataPlanets.h"
#include "engine/StateVector.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {

using RunStep = RunModelFixture;

TEST_F(RunStep, NothingMovesBeforeGo)
{
    // What the menu command does before the preset.
    mw->Timer1()->stop();
    mw->Run.TimerMayGo = false;
    mw->StartChenciner();
    EXPECT_FALSE(mw->Timer1()->isActive());
    EXPECT_FALSE(mw->Run.TimerMayGo);
    Ticks(5);
    EXPECT_EQ(mw->Run.Index, 0);
    EXPECT_EQ(mw->Run.Time, 0.0);
}

TEST_F(RunStep, EachTickMakesExactlyOneFixedStep)
{
    answerDialog = FixedStepOfHundredth;
    mw->StartChenciner();
    Go();
    Ticks(25);
    EXPECT_EQ(mw->Run.Index, 25);
    EXPECT_NEAR(mw->Run.Time, 0.25, 1e-12);
    EXPECT_TRUE(mw->Run.TimerMayGo);
    EXPECT_EQ(mw->Run.Pas, 0.01);
    // The bodies follow the state vector, which follows the integrator.
    const RungeMod& rk = rungeMod();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(mw->Planet[i].PPos.xx, rk.yn[2 * i]);
        EXPECT_EQ(mw->Planet[i].VVit.yy, rk.yn[7 + 2 * i]);
        EXPECT_EQ(mw->Planet[i].Pos, mw->Planet[i].PPos.Scale(*mw->Echelle));
        EXPECT_EQ(mw->Planet[i].LastPos, mw->Planet[i].Pos);
    }
}

TEST_F(RunStep, AdaptiveStepFollowsTheProposedStep)
{
    mw->StartChenciner();
    Go();
    double time = 0.0;
    for (int i = 0; i < 10; ++i) {
        const double pas = mw->Run.Pas;
        mw->Timer1_Action();
        time += rungeMod().pasDone;
        EXPECT_LE(rungeMod().pasDone, pas);
        EXPECT_EQ(mw->Run.Pas, rungeMod().NextStep);
    }
    EXPECT_EQ(mw->Run.Index, 10);
    EXPECT_NEAR(mw->Run.Time, time, 1e-12);
}

TEST_F(RunStep, TimeWindowShowsTimeAndStepInDays)
{
    answerDialog = FixedStepOfHundredth;
    mw->StartChenciner();
    Go();
    Ticks(50);
    // A run writes the time window once per screen frame: the latest step's lines.
    mw->ShowHeldStep();
    EXPECT_EQ(timeWindow().EFTime()->text(), "T = 000.50 year");
    // 365.25 x 0.01 days.
    EXPECT_EQ(timeWindow().LabelPas()->text(), "time step = 3.6525 days");
    Ticks(51);
    mw->ShowHeldStep();
    EXPECT_EQ(timeWindow().EFTime()->text(), "T = 001.01 years");
}

TEST_F(RunStep, StopShowsTheLatestStepsTime)
{
    answerDialog = FixedStepOfHundredth;
    mw->StartChenciner();
    Go();
    Ticks(30);
    mw->KillStep();
    EXPECT_EQ(timeWindow().EFTime()->text(), "T = 000.30 year");
}

TEST_F(RunStep, LinesHeldForARunSetUpAgainAreNeverWritten)
{
    answerDialog = FixedStepOfHundredth;
    mw->StartChenciner();
    Go();
    Ticks(30);
    mw->StartChenciner();
    const QString timeAfterSetUp = timeWindow().EFTime()->text();
    mw->ShowHeldStep();
    EXPECT_EQ(timeWindow().EFTime()->text(), timeAfterSetUp);
    EXPECT_NE(timeAfterSetUp, "T = 000.30 year");
    EXPECT_TRUE(timeWindow().LabelPas()->text().isEmpty());
}

TEST_F(RunStep, ClosedGateOrStepInFlightStartsNoStep)
{
    mw->StartChenciner();
    Go();
    mw->Run.TimerMayGo = false;
    Ticks(3);
    EXPECT_EQ(mw->Run.Index, 0);
    mw->Run.TimerMayGo = true;
    mw->StepInFlight = true;
    Ticks(3);
    EXPECT_EQ(mw->Run.Index, 0);
    mw->StepInFlight = false;
    Ticks(1);
    EXPECT_EQ(mw->Run.Index, 1);
    EXPECT_FALSE(mw->StepInFlight);
}

struct EarlyReturn {
    const char* name;
    std::function<void(MW&)> cause;
};

class RunStepEarlyReturn : public RunModelFixture, public ::testing::WithParamInterface<EarlyReturn> {};

TEST_P(RunStepEarlyReturn, ChangesNothingAndLeavesTheGateOpen)
{
    mw->StartChenciner();
    Go();
    GetParam().cause(*mw);
    const double time = mw->Run.Time;
    Ticks(4);
    EXPECT_EQ(mw->Run.Index, 0);
    EXPECT_EQ(mw->Run.Time, time);
    EXPECT_TRUE(mw->Run.TimerMayGo);
    radud().PrefsAreOpen = false;
    radud().PlanetsAreHiden = false;
}

INSTANTIATE_TEST_SUITE_P(
    Causes, RunStepEarlyReturn,
    ::testing::Values(EarlyReturn{"PreferencesOpen", [](MW&) { radud().PrefsAreOpen = true; }},
                      EarlyReturn{"SpritesHidden", [](MW&) { radud().PlanetsAreHiden = true; }},
                      EarlyReturn{"NoBody", [](MW& w) { w.Planet.clear(); }},
                      EarlyReturn{"NarrowWindow",
                                  [](MW& w) {
                                      w.setMinimumSize(0, 0);
                                      w.resize(9, 600);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunStep, FigureEightIsFoundPeriodicNearItsPeriod)
{
    mw->StartChenciner();
    Go();
    TicksUntil([&] { return mw->Run.MotionIsPeriodic; }, 5000);
    ASSERT_TRUE(mw->Run.MotionIsPeriodic);
    // The figure-eight's period is 6.3259 time units.
    EXPECT_NEAR(mw->Run.Period, 6.3259, 0.05);
    EXPECT_FALSE(mw->Run.MotionOutside);
    Ticks(1);
    mw->ShowHeldStep();
    EXPECT_EQ(timeWindow().LabelPeriodic()->text(), "Periodic motion");
    EXPECT_TRUE(timeWindow().LabelPeriode()->text().contains("6.3")) << timeWindow().LabelPeriode()->text().toStdString();
    // The period line sits between the periodicity line and the step line.
    EXPECT_EQ(timeWindow().LabelPeriode()->y(), 65);
    EXPECT_EQ(timeWindow().LabelPas()->y(), 85);
    EXPECT_EQ(timeWindow().height(), 165);
    // The period found stays.
    const double period = mw->Run.Period;
    Ticks(200);
    EXPECT_EQ(mw->Run.Period, period);
}

// A run whose bodies have not yet moved 5 pixels from their starts at the
// twelfth step is not "back": the Pythagorean bodies start at rest, and a
// tiny fixed step keeps the figure-eight's near its start for a while.
struct EarlyStepsCase {
    const char* name;
    void (MW::*preset)();
    double step;
};

class RunStepEarlySteps : public RunModelFixture, public ::testing::WithParamInterface<EarlyStepsCase> {};

TEST_P(RunStepEarlySteps, AreNotFoundPeriodic)
{
    const EarlyStepsCase& c = GetParam();
    answerDialog = [&c](CIModifDlg& dialog) {
        dialog.MethodeDeCalcul = 0;
        dialog.PasInitial = c.step;
    };
    (mw.get()->*c.preset)();
    Go();
    Ticks(60);
    EXPECT_EQ(mw->Run.Index, 60);
    EXPECT_FALSE(mw->Run.MotionIsPeriodic) << mw->Run.Period;
    mw->ShowHeldStep();
    EXPECT_TRUE(timeWindow().LabelPeriode()->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Presets, RunStepEarlySteps,
    ::testing::Values(EarlyStepsCase{"PythagoreanAtHundredth", &MW::StartPythagore, 0.01},
                      EarlyStepsCase{"FigureEightAtTinyStep", &MW::StartChenciner, 0.0002}),
    [](const auto& info) { return std::string(info.param.name); });

// What reading a conditions file leaves: a star of one solar mass with two
// light planets on circular orbits of periods 2 pi and 4 pi, fixed step 0.01,
// in a sky 4 units wide. The star moves far less than a pixel.
void ReadStarWithTwoLightPlanets()
{
    DataPlanets& data = dataPlanets();
    data.InitCriss();
    const double inner = 1.0;
    const double outer = std::cbrt(4.0); // (4 pi / 2 pi)^(2/3)
    const double light = 1e-6;
    const double vInner = 1.0 / std::sqrt(inner);
    const double vOuter = 1.0 / std::sqrt(outer);
    data.xInit = {0.0, 0.0, inner, 0.0, -outer, 0.0,
                  0.0, -light * (vInner - vOuter), 0.0, vInner, 0.0, -vOuter};
    data.Masse = {1.0, light, light, 0.0};
    data.MethodeDeCalcul = 0;
    data.PasInitial = 0.01;
    runState().Pas = 0.01;
    data.SkyWidth = 4.0;
    App::instance().CondFileName = "Star and two planets";
}

class RunStepFoundPeriod;

struct FoundPeriodCase {
    const char* name;
    void (RunStepFoundPeriod::*start)();
    double lowest;
    double highest;

    friend void PrintTo(const FoundPeriodCase& c, std::ostream* os) { *os << c.name; }
};

class RunStepFoundPeriod : public RunModelFixture, public ::testing::WithParamInterface<FoundPeriodCase> {
public:
    void StartFigureEightAtHundredth()
    {
        answerDialog = FixedStepOfHundredth;
        mw->StartChenciner();
    }
    void StartStarWithTwoLightPlanets()
    {
        ReadFileWith([] {
            ReadStarWithTwoLightPlanets();
            return true;
        });
        mw->StartFromFile();
    }
};

TEST_P(RunStepFoundPeriod, IsTheTimeOfTheFirstReturn)
{
    const FoundPeriodCase& c = GetParam();
    (this->*c.start)();
    Go();
    TicksUntil([&] { return mw->Run.MotionIsPeriodic || mw->Run.Time > 16.0; }, 5000);
    ASSERT_TRUE(mw->Run.MotionIsPeriodic) << "searched to T = " << mw->Run.Time;
    EXPECT_GE(mw->Run.Period, c.lowest);
    EXPECT_LE(mw->Run.Period, c.highest);
}

INSTANTIATE_TEST_SUITE_P(
    Motions, RunStepFoundPeriod,
    ::testing::Values(
        FoundPeriodCase{"FigureEightAtHundredth", &RunStepFoundPeriod::StartFigureEightAtHundredth, 6.29, 6.36},
        // Periods 2 pi and 4 pi: together back at 4 pi = 12.566.
        FoundPeriodCase{"StarWithTwoLightPlanets", &RunStepFoundPeriod::StartStarWithTwoLightPlanets, 12.54, 12.57}),
    [](const auto& info) { return std::string(info.param.name); });

// Puts the bodies back on their start positions, at rest: the next steps
// leave them within a pixel of their starts.
void BackToTheStartAtRest()
{
    RungeMod& rk = rungeMod();
    for (std::size_t k = 0; k < kVelocityOffset; ++k)
        rk.yn[k] = dataPlanets().xInit[k];
    for (std::size_t k = kVelocityOffset; k < kStateSize; ++k)
        rk.yn[k] = 0.0;
}

// The furthest any body stands from its start, in pixels.
double FurthestFromStart(const MW& w)
{
    double furthest = 0.0;
    for (std::size_t i = 0; i < 3; ++i)
        furthest = std::max(furthest, std::hypot(double(w.Planet[i].Pos.x - w.Run.PosInit[i].x),
                                                 double(w.Planet[i].Pos.y - w.Run.PosInit[i].y)));
    return furthest;
}

// The bodies leave their starts within the first ten steps and are back
// at the twelfth, when the return is first looked for: those early
// departures count.
TEST_F(RunStep, DeparturesOfTheFirstTenStepsCount)
{
    answerDialog = [](CIModifDlg& dialog) {
        dialog.MethodeDeCalcul = 0;
        dialog.PasInitial = 0.05;
    };
    mw->StartChenciner();
    Go();
    Ticks(10);
    ASSERT_GE(FurthestFromStart(*mw), 5.0);
    BackToTheStartAtRest();
    Ticks(2);
    EXPECT_LT(FurthestFromStart(*mw), 5.0);
    EXPECT_TRUE(mw->Run.MotionIsPeriodic);
    EXPECT_NEAR(mw->Run.Period, 0.6, 1e-9);
}

// A new sky width puts the start at the new scale: the bodies must leave
// it anew before a return counts.
TEST_F(RunStep, ANewSkyWidthForgetsTheDepartures)
{
    answerDialog = FixedStepOfHundredth;
    mw->StartChenciner();
    Go();
    Ticks(60);
    ASSERT_GE(FurthestFromStart(*mw), 5.0);
    answerDialog = [](CIModifDlg& dialog) { dialog.SkyWidth *= 2; };
    mw->ModifyCalculConditions();
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(mw->Run.LeftStart[i]);
    Ticks(20);
    EXPECT_FALSE(mw->Run.MotionIsPeriodic) << mw->Run.Period;
}

TEST_F(RunStep, PythagoreanRunEndsWithEveryBodyOutsideAndOneQuestion)
{
    mw->StartPythagore();
    Go();
    TicksUntil([&] { return !messages.questions.isEmpty(); }, 400000);
    ASSERT_EQ(messages.questions.size(), 1);
    EXPECT_EQ(messages.questions.back().text, radud().texts().AllAreOutsideStr);
    // The last close encounter, which ejects the lightest body, is near t = 60.
    EXPECT_GT(mw->Run.Time, 55.0) << mw->Run.Index;
    EXPECT_TRUE(mw->Run.MotionOutside);
    Ticks(200);
    EXPECT_EQ(messages.questions.size(), 1);
    EXPECT_TRUE(mw->Timer1()->isActive());
    for (const TPlanet& body : mw->Planet) {
        const bool inside = body.Pos.x > 0 && body.Pos.x < 800 && body.Pos.y > 0 && body.Pos.y < 600;
        EXPECT_FALSE(inside);
    }
}

TEST_F(RunStep, TheQuestionComesTheStepAfterTheEscapeIsSeen)
{
    mw->StartChenciner();
    Go();
    StepAfterEscapeSeen();
    EXPECT_EQ(messages.questions.size(), 1);
    EXPECT_TRUE(mw->Run.AlreadyPosted);
    EXPECT_FALSE(mw->Run.Abort);
    EXPECT_TRUE(mw->Run.TimerMayGo);
    Ticks(5);
    EXPECT_EQ(messages.questions.size(), 1);
    EXPECT_EQ(mw->Run.Index, 8);
}

TEST_F(RunStep, DecliningStopsTheTimerAndEachGoMakesOneStep)
{
    messages.reply = [] { return radud().NoPressed; };
    mw->StartChenciner();
    Go();
    StepAfterEscapeSeen();
    EXPECT_EQ(messages.questions.size(), 1);
    EXPECT_TRUE(mw->Run.Abort);
    EXPECT_FALSE(mw->Timer1()->isActive());
    EXPECT_FALSE(mw->Run.TimerMayGo);
    EXPECT_EQ(mw->Run.Index, 3);
    Go();
    Ticks(5);
    EXPECT_EQ(mw->Run.Index, 4);
    EXPECT_FALSE(mw->Timer1()->isActive());
    EXPECT_EQ(messages.questions.size(), 1);
}

TEST_F(RunStep, AStepWhoseRunWasReplacedDuringTheQuestionWritesNothingMore)
{
    messages.reply = [this] {
        // A preset chosen while the question is open.
        mw->StartLagrange();
        return radud().NoPressed;
    };
    mw->StartChenciner();
    Go();
    StepAfterEscapeSeen();
    EXPECT_EQ(dataPlanets().ConditionsID, kConditionsLagrange);
    EXPECT_EQ(mw->Run.Index, 0);
    EXPECT_EQ(mw->Run.Time, 0.0);
    EXPECT_FALSE(mw->Run.Abort);
    EXPECT_EQ(mw->Run.Pas, dataPlanets().PasInitial);
}

TEST_F(RunStep, StopDuringTheQuestionEndsTheStep)
{
    messages.reply = [this] {
        mw->Timer1()->stop();
        mw->Run.TimerMayGo = false;
        mw->KillStep();
        return radud().NoPressed;
    };
    mw->StartChenciner();
    Go();
    StepAfterEscapeSeen();
    EXPECT_EQ(mw->Run.Index, 2);
    EXPECT_FALSE(mw->Run.Abort);
    EXPECT_FALSE(mw->Run.TimerMayGo);
}

// Two bodies on the same spot: the attraction between them is infinite.
void MakeTwoBodiesCoincide()
{
    RungeMod& rk = rungeMod();
    rk.yn[2] = rk.yn[0];
    rk.yn[3] = rk.yn[1];
}

class RunStepFailure : public RunModelFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RunStepFailure, StopsAtTheLastValidStateWithOneMessage)
{
    const int method = GetParam();
    answerDialog = [method](CIModifDlg& dialog) { dialog.MethodeDeCalcul = method; };
    mw->StartChenciner();
    Go();
    Ticks(3);
    MakeTwoBodiesCoincide();
    const StateArray before = [] {
        StateArray s;
        std::copy_n(rungeMod().yn.begin(), 12, s.begin());
        return s;
    }();
    const double time = mw->Run.Time;
    const TPtDbl pos0 = mw->Planet[0].PPos;
    Ticks(5);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].warning);
    EXPECT_EQ(messages.shown[0].text, radud().texts().StepFailedStr);
    EXPECT_FALSE(mw->Timer1()->isActive());
    EXPECT_FALSE(mw->Run.TimerMayGo);
    EXPECT_EQ(mw->Run.Index, 3);
    EXPECT_EQ(mw->Run.Time, time);
    EXPECT_EQ(mw->Planet[0].PPos, pos0);
    for (std::size_t k = 0; k < 12; ++k)
        EXPECT_EQ(rungeMod().yn[k], before[k]);
}

INSTANTIATE_TEST_SUITE_P(Methods, RunStepFailure, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? std::string("Fixed") : std::string("Adaptive"); });

// What reading a conditions file leaves: two bodies of one solar mass at rest
// one unit apart, which meet head on at t = pi/4, and a light third body far
// from them, with the file's method and steps.
void ReadHeadOnFile(std::int32_t method, double pas, double pasMax)
{
    DataPlanets& data = dataPlanets();
    data.InitCriss();
    data.xInit = {-0.5, 0.0, 0.5, 0.0, 3.0, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    data.Masse = {1.0, 1.0, 1e-3, 0.0};
    data.MethodeDeCalcul = method;
    data.PasInitial = pas;
    data.PasMax = pasMax;
    runState().Pas = pas;
    data.SkyWidth = 10.0;
    App::instance().CondFileName = "Head-on";
}

TEST_F(RunStep, HeadOnCollisionFromAFileStopsAtOnce)
{
    ReadFileWith([] {
        ReadHeadOnFile(1, 0.01, 0.1);
        return true;
    });
    mw->StartFromFile();
    Go();
    // Every step moves the clock, by at least the step floor, until the one
    // that fails near the collision.
    int stillSteps = 0;
    double last = -1.0;
    TicksUntil(
        [&] {
            if (mw->Run.Time - last < kMinStepFraction)
                ++stillSteps;
            last = mw->Run.Time;
            return !messages.shown.isEmpty();
        },
        20000);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, radud().texts().StepFailedStr);
    EXPECT_LE(stillSteps, 1); // the failed step itself
    EXPECT_NEAR(mw->Run.Time, std::numbers::pi / 4, 1e-4);
    EXPECT_FALSE(mw->Timer1()->isActive());
    Ticks(10);
    EXPECT_EQ(messages.shown.size(), 1);
}

// A collision stops the run: the time window keeps every line of the run
// filled, the step line too, also when the very first step fails. The
// window is looked at as the user sees it: after the program's own calls
// and whatever the event loop does next, for a few frames.
TEST_P(RunStepFailure, LeavesEveryLineOfTheTimeWindowFilled)
{
    const int method = GetParam();
    for (const int goodSteps : {3, 0}) {
        SCOPED_TRACE(goodSteps);
        messages.shown.clear();
        answerDialog = [method](CIModifDlg& dialog) { dialog.MethodeDeCalcul = method; };
        mw->StartChenciner();
        Go();
        Ticks(goodSteps);
        MakeTwoBodiesCoincide();
        Ticks(1);
        ASSERT_EQ(messages.shown.size(), 1);
        QTest::qWait(3 * ScreenFrameMilliseconds());
        EXPECT_TRUE(timeWindow().EFTime()->text().startsWith("T = 000.0")) << timeWindow().EFTime()->text().toStdString();
        EXPECT_EQ(timeWindow().LabelPeriodic()->text(), radud().texts().LookingForPeriodicMotion);
        EXPECT_TRUE(timeWindow().LabelPas()->text().startsWith("time step = "))
            << timeWindow().LabelPas()->text().toStdString();
        EXPECT_EQ(timeWindow().LabelCondition()->text(), radud().texts().ChencinerConditions);
    }
}

struct StandingClock {
    const char* name;
    std::int32_t method;
    double pas;
    double pasMax;
    int goodSteps; // steps made before the one that fails

    friend void PrintTo(const StandingClock& c, std::ostream* os) { *os << c.name; }
};

class RunStepStandingClock : public RunModelFixture,
                             public ::testing::WithParamInterface<StandingClock> {};

// A step far too small to move the clock fails like any other failed step.
TEST_P(RunStepStandingClock, FailsWithOneMessageAtTheLastGoodState)
{
    const StandingClock c = GetParam();
    ReadFileWith([c] {
        ReadHeadOnFile(c.method, c.pas, c.pasMax);
        // Far from the collision: only the step can fail.
        dataPlanets().xInit[0] = -5.0;
        return true;
    });
    mw->StartFromFile();
    Go();
    Ticks(c.goodSteps);
    ASSERT_TRUE(messages.shown.isEmpty());
    const double time = mw->Run.Time;
    Ticks(5);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, radud().texts().StepFailedStr);
    EXPECT_EQ(mw->Run.Index, c.goodSteps);
    EXPECT_EQ(mw->Run.Time, time);
    EXPECT_FALSE(mw->Run.TimerMayGo);
}

INSTANTIATE_TEST_SUITE_P(Steps, RunStepStandingClock,
    ::testing::Values(StandingClock{"FixedStepOf1em300", 0, 1e-300, 0.1, 0},
                      StandingClock{"FixedStepOf1em13", 0, 1e-13, 0.1, 0},
                      StandingClock{"AdaptiveFirstStepOf1em300", 1, 1e-300, 0.1, 0},
                      StandingClock{"LargestStepOf1em20", 1, 0.01, 1e-20, 1}),
    [](const auto& info) { return std::string(info.param.name); });

class RunStepExtremeSky : public RunModelFixture, public ::testing::WithParamInterface<double> {};

// Bodies far outside the surface in pixels: every pixel position saturates,
// and the sprites stay where the saturated positions put them.
TEST_P(RunStepExtremeSky, RunsWithEveryPixelPositionSaturated)
{
    const double width = GetParam();
    ReadFileWith([width] {
        ReadHeadOnFile(0, 0.01, 0.1);
        dataPlanets().xInit[0] = -5.0;
        dataPlanets().SkyWidth = width;
        return true;
    });
    mw->move(200, 150);
    mw->StartFromFile();
    Go();
    Ticks(3);
    mw->ShowHeldStep();
    EXPECT_EQ(mw->Run.Index, 3);
    EXPECT_TRUE(messages.shown.isEmpty());
    // Body 0 lies left of body 1, body 2 above them (on one pixel in the
    // widest sky).
    const TSprite* first = mw->Planet[0].PixShape.get();
    const TSprite* second = mw->Planet[1].PixShape.get();
    const TSprite* third = mw->Planet[2].PixShape.get();
    ASSERT_TRUE(first && second && third);
    EXPECT_LE(first->x(), second->x());
    EXPECT_LE(third->y(), second->y());
    EXPECT_LE(first->Left(), second->Left());
    EXPECT_LE(third->Top(), second->Top());
}

INSTANTIATE_TEST_SUITE_P(Widths, RunStepExtremeSky, ::testing::Values(1e-7, 1e-300, 1.7e308),
    [](const auto& info) { return std::string(info.index == 0 ? "Narrow" : info.index == 1 ? "Narrowest" : "Widest"); });

} // namespace
