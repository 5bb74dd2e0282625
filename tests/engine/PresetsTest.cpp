/*
 * Checks the engine's starting values and presets: default-constructed DataPlanets, RungeMod and
 * RunState, then each Init preset on a fixture whose fields are first set to marker values. Each
 * preset test compares the twelve-entry start state exactly, pins the signs of zeros, and uses
 * ExpectCommonEffects to check the shared step settings and that the markers survive. The last
 * test uses the no-argument preset, which writes the shared runState() rather than a passed one.
 */
#include "engine/DataPlanets.h"
#include "engine/RungeMod.h"
#include "engine/RunState.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// True for -0.0 only: the equality admits both zeros and signbit keeps the negative one. Comparing
// whole arrays cannot tell them apart, since -0.0 == 0.0.
bool IsNegativeZero(double v)
{
    return v == 0.0 && std::signbit(v);
}

TEST(DataPlanets, ValuesAtProgramStart)
{
    const DataPlanets data;
    for (double v : data.xInit)
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(data.Masse, (BodyArray{0, 0, 0, 0}));
    EXPECT_EQ(data.Radius, (BodyArray{0, 0, 0, 0}));
    EXPECT_EQ(data.PasInitial, 0.0);
    EXPECT_EQ(data.PasMax, 0.0);
    EXPECT_EQ(data.SkyWidth, 0.0);
    EXPECT_EQ(data.MethodeDeCalcul, 0);
    EXPECT_EQ(data.ErrorRelativ, 1e-07);
    EXPECT_TRUE(data.yScale.empty());
    EXPECT_EQ(data.ConditionsID, 0);
    EXPECT_TRUE(data.ConditionsStr.empty());
    EXPECT_EQ(data.ParametersID, 0);
}

TEST(RungeMod, InitRungeSizesBothVectorsToTwelve)
{
    RungeMod state;
    EXPECT_TRUE(state.yn.empty());
    EXPECT_TRUE(state.ym.empty());
    EXPECT_THROW(stateOf(state.yn), std::out_of_range);
    state.InitRunge();
    EXPECT_EQ(state.yn.size(), 12u);
    EXPECT_EQ(state.ym.size(), 12u);
    // A second call resizes rather than appends, so the size stays 12, not 24.
    state.InitRunge();
    EXPECT_EQ(state.yn.size(), 12u);
    EXPECT_EQ(state.xm, 0.0);
    EXPECT_EQ(state.pasDone, 0.0);
    EXPECT_EQ(state.NextStep, 0.0);
}

TEST(RunState, ValuesWhenTheWindowIsCreated)
{
    const RunState run;
    EXPECT_EQ(run.Mode, 0);
    EXPECT_EQ(run.Index, 0);
    EXPECT_EQ(run.Time, 0.0);
    EXPECT_EQ(run.Pas, 0.0);
    EXPECT_EQ(run.Period, 0.0);
    EXPECT_TRUE(run.TimerMayGo);
    EXPECT_FALSE(run.MotionIsPeriodic);
    EXPECT_FALSE(run.MotionOutside);
    EXPECT_FALSE(run.AlreadyPosted);
    EXPECT_FALSE(run.Abort);
}

class Preset : public ::testing::Test {
protected:
    DataPlanets data;
    RunState run;

    // These are marker values a preset must leave alone: the error bound, identifiers, title and
    // the fourth mass and radius. MethodeDeCalcul starts at 0 so that the 1 each preset writes
    // shows as a change.
    void SetUp() override
    {
        data.ErrorRelativ = 3e-09;
        data.ConditionsID = 42;
        data.ConditionsStr = "kept";
        data.ParametersID = 7;
        data.Masse[3] = 11.0;
        data.Radius[3] = 13.0;
        data.MethodeDeCalcul = 0;
    }

    // Checks what every preset shares: the initial step copied into run.Pas, the method set to 1,
    // twelve unit scales, and all SetUp markers unchanged.
    void ExpectCommonEffects(double pasInitial, double pasMax, double skyWidth)
    {
        EXPECT_EQ(data.PasInitial, pasInitial);
        EXPECT_EQ(run.Pas, pasInitial);
        EXPECT_EQ(data.PasMax, pasMax);
        EXPECT_EQ(data.SkyWidth, skyWidth);
        EXPECT_EQ(data.MethodeDeCalcul, 1);
        ASSERT_EQ(data.yScale.size(), 12u);
        for (double s : data.yScale)
            EXPECT_EQ(s, 1.0);
        EXPECT_EQ(data.ErrorRelativ, 3e-09);
        EXPECT_EQ(data.ConditionsID, 42);
        EXPECT_EQ(data.ConditionsStr, "kept");
        EXPECT_EQ(data.ParametersID, 7);
        EXPECT_EQ(data.Masse[3], 11.0);
        EXPECT_EQ(data.Radius[3], 13.0);
    }
};

TEST_F(Preset, Lagrange)
{
    data.InitLagrange(run);
    // The angle is the program's short value of pi over 6, not pi / 6.
    const double a = 3.14159265 / 6;
    const StateArray expected{std::cos(a), -std::sin(a), 0, 1, -std::cos(a), -std::sin(a),
                              std::sin(a), std::cos(a), -1, 0, 1 - std::sin(a), -std::cos(a)};
    EXPECT_EQ(data.xInit, expected);
    // With the short pi, a is about 6e-10 below pi / 6, so sin(a) is about 5e-10 below 0.5 and 1 -
    // sin(a) is as far above it. The entry therefore differs from sin(a) by about 1e-9, which
    // these two checks together pin down.
    EXPECT_NE(data.xInit[10], std::sin(a));
    EXPECT_NEAR(data.xInit[10], std::sin(a), 2e-9);
    EXPECT_EQ(data.Masse, (BodyArray{1, 1, 1, 11}));
    EXPECT_EQ(data.Radius, (BodyArray{1, 1, 1, 13}));
    ExpectCommonEffects(0.05, 0.1, 25);
}

TEST_F(Preset, Chenciner)
{
    data.InitChenciner(run);
    const StateArray expected{0.97000436, -0.24308753, -0.97000436, 0.24308753, 0, 0,
                              0.93240737 / 2, 0.86473146 / 2, 0.93240737 / 2, 0.86473146 / 2,
                              -0.93240737, -0.86473146};
    EXPECT_EQ(data.xInit, expected);
    EXPECT_EQ(data.Masse, (BodyArray{1, 1, 1, 11}));
    ExpectCommonEffects(0.01, 0.02, 2.5);
}

TEST_F(Preset, Criss)
{
    data.InitCriss(run);
    const StateArray expected{1.0759, 0, -0.07095, 0, -1.00496, 0,
                              0, 0.19509, 0, -1.23187, 0, 1.03678};
    EXPECT_EQ(data.xInit, expected);
    EXPECT_TRUE(IsNegativeZero(data.xInit[10]));
    EXPECT_EQ(data.Radius, (BodyArray{1, 1, 1, 13}));
    ExpectCommonEffects(0.01, 0.1, 4.5);
}

TEST_F(Preset, Pythagore)
{
    data.InitPythagore(run);
    const StateArray expected{1, 2, -2, -2, 1, -2, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(data.xInit, expected);
    EXPECT_TRUE(IsNegativeZero(data.xInit[10]));
    EXPECT_TRUE(IsNegativeZero(data.xInit[11]));
    EXPECT_FALSE(std::signbit(data.xInit[6]));
    EXPECT_EQ(data.Masse, (BodyArray{3, 4, 5, 11}));
    EXPECT_EQ(data.Radius, (BodyArray{0.6, 0.8, 1, 13}));
    // Centre of mass at (0, -1): the positions are not shifted to it.
    double mass = 0.0, mx = 0.0, my = 0.0;
    for (int i = 0; i < 3; ++i) {
        mass += data.Masse[i];
        mx += data.Masse[i] * data.xInit[2 * i];
        my += data.Masse[i] * data.xInit[2 * i + 1];
    }
    EXPECT_EQ(mx / mass, 0.0);
    EXPECT_EQ(my / mass, -1.0);
    ExpectCommonEffects(0.01, 0.05, 15);
}

TEST_F(Preset, Solaire)
{
    data.InitSolaire(run);
    // The third body, of mass 1, gets the velocity that cancels the y momentum of the other two:
    // 0.02 * 0.47 + 3e-06 * 0.98 + 1 * vy2 = 0.
    const double vy2 = -(3e-06 * 0.98 + 0.02 * 0.47);
    const StateArray expected{5.46, 0, 1.02, 0, 0, 0, 0, 0.47, 0, 0.98, 0, vy2};
    EXPECT_EQ(data.xInit, expected);
    EXPECT_TRUE(IsNegativeZero(data.xInit[10]));
    EXPECT_EQ(data.Masse, (BodyArray{0.02, 3e-06, 1, 11}));
    EXPECT_EQ(data.Radius, (BodyArray{0.4, 0.2, 1, 13}));
    ExpectCommonEffects(0.01, 0.05, 30);
}

// Each preset overwrites the whole start state, so an earlier preset leaves no trace in a later
// one.
TEST_F(Preset, CallingAgainGivesTheSameValues)
{
    data.InitPythagore(run);
    data.InitLagrange(run);
    const StateArray first = data.xInit;
    data.InitSolaire(run);
    data.InitLagrange(run);
    EXPECT_EQ(data.xInit, first);
}

TEST(SharedPreset, WritesTheSharedRunStep)
{
    // runState() is shared by the whole test program, so its step is saved and put back. EXPECT_EQ
    // does not return early, so the restore runs even when the check fails.
    const double saved = runState().Pas;
    runState().Pas = 0.0;
    DataPlanets data;
    data.InitChenciner();
    EXPECT_EQ(runState().Pas, 0.01);
    runState().Pas = saved;
}

} // namespace
