/*
 * Checks the fixed-step RungeKutta on its own: zero and in-place steps, motion without mass, the
 * fourth-order fall of the error and the return to the start after reversing the step. States hold
 * six positions and then six velocities, body by body.
 */
#include "engine/DataPlanets.h"
#include "engine/RungeMod.h"
#include "engine/RunState.h"

#include "engine/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

const StateArray kMoving{0.3, -0.1, 2.5, 1.0, -1.7, 0.2, 0.1, 0.2, -0.3, 0.4, 0.5, -0.6};
const BodyArray kMasses{1, 2, 3, 0};

TEST(RungeKutta, ZeroStepLeavesStateAndTime)
{
    StateArray out{};
    double xout = -1.0;
    // A zero step returns the input state and sets the output time to the start time, 2.75.
    RungeMod::RungeKutta(2.75, kMoving, out, xout, 0.0, kMasses);
    EXPECT_EQ(out, kMoving);
    EXPECT_EQ(xout, 2.75);
}

TEST(RungeKutta, SameVectorInAndOutGivesTheSameResult)
{
    StateArray separate{};
    double x1 = 0.0;
    RungeMod::RungeKutta(0.5, kMoving, separate, x1, 0.01, kMasses);
    StateArray inPlace = kMoving;
    double x2 = 0.0;
    RungeMod::RungeKutta(0.5, inPlace, inPlace, x2, 0.01, kMasses);
    EXPECT_EQ(separate, inPlace);
    EXPECT_EQ(x1, x2);
}

// With no mass anywhere nothing accelerates: the motion is straight and
// uniform, which the method reproduces up to rounding.
TEST(RungeKutta, FreeMotionIsStraight)
{
    StateArray out{};
    double xout = 0.0;
    // With no masses there is no acceleration: velocities stay exactly, and positions move by h
    // times velocity, e.g. 0.3 + 0.5 * 0.1 = 0.35.
    RungeMod::RungeKutta(0.0, kMoving, out, xout, 0.5, BodyArray{});
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(out[i], kMoving[i] + 0.5 * kMoving[6 + i], 1e-15) << i;
    for (int i = 6; i < 12; ++i)
        EXPECT_EQ(out[i], kMoving[i]) << i;
    EXPECT_EQ(xout, 0.5);
}

// A massless body on the unit circle around a unit mass: exactly
// (cos t, sin t). The global error of a fourth-order method falls by about
// 2^4 when the step is halved.
double CircularOrbitError(int steps)
{
    // A unit mass sits at rest at the origin and the massless body starts at (1, 0) with velocity
    // (0, 1). The third body, also massless, rests far away so that no distance between bodies is
    // zero.
    StateArray y{0, 0, 1, 0, 50, 50, 0, 0, 0, 1, 0, 0};
    const BodyArray masses{1, 0, 0, 0};
    const double h = 1.0 / steps;
    double t = 0.0;
    for (int k = 0; k < steps; ++k)
        RungeMod::RungeKutta(t, y, y, t, h, masses);
    return std::hypot(y[2] - std::cos(1.0), y[3] - std::sin(1.0));
}

TEST(RungeKutta, IsOfFourthOrderOnACircularOrbit)
{
    const double coarse = CircularOrbitError(20);
    const double fine = CircularOrbitError(40);
    EXPECT_LT(coarse, 1e-6);
    // Halving the step should divide the error by about 16; the range 14 to 18 leaves room for
    // rounding.
    EXPECT_GT(coarse / fine, 14.0);
    EXPECT_LT(coarse / fine, 18.0);
}

TEST(RungeKutta, QuarterTurnOfTheCircularOrbit)
{
    StateArray y{0, 0, 1, 0, 50, 50, 0, 0, 0, 1, 0, 0};
    const BodyArray masses{1, 0, 0, 0};
    double t = 0.0;
    const int steps = 1000;
    for (int k = 0; k < steps; ++k)
        RungeMod::RungeKutta(t, y, y, t, (std::numbers::pi / 2) / steps, masses);
    EXPECT_NEAR(y[2], 0.0, 1e-12);
    EXPECT_NEAR(y[3], 1.0, 1e-12);
    EXPECT_NEAR(y[8], -1.0, 1e-12);
    EXPECT_NEAR(y[9], 0.0, 1e-12);
}

TEST(RungeKutta, ForwardThenBackwardReturnsToTheStart)
{
    DataPlanets data;
    RunState run;
    data.InitLagrange(run);
    StateArray y = data.xInit;
    double t = 0.0;
    for (int k = 0; k < 500; ++k)
        RungeMod::RungeKutta(t, y, y, t, 0.01, data.Masse);
    // Makes sure the 500 steps of 0.01, up to t = 5, moved the state, so the return checked below
    // is not trivial.
    EXPECT_GT(physics::MaxDifference(y, data.xInit), 0.1);
    for (int k = 0; k < 500; ++k)
        RungeMod::RungeKutta(t, y, y, t, -0.01, data.Masse);
    EXPECT_NEAR(t, 0.0, 1e-13);
    EXPECT_LT(physics::MaxDifference(y, data.xInit), 1e-10);
}

} // namespace
