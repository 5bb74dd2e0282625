#include "engine/DataPlanets.h"
#include "engine/RunState.h"

#include "engine/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using PresetRoutine = void (DataPlanets::*)(RunState&);

struct LongRunCase {
    std::string name;
    PresetRoutine preset;
    double duration;        // time units of the run
    double energyTolerance; // largest relative energy drift allowed over it
};

void PrintTo(const LongRunCase& c, std::ostream* os) { *os << c.name; }

class PresetLongRun : public ::testing::TestWithParam<LongRunCase> {};

// Each preset run with its own settings (adaptive method, its step, its
// largest step, error bound 1e-07). The method conserves linear momentum
// exactly apart from rounding; energy drifts slowly with the error bound.
TEST_P(PresetLongRun, ConservesMomentumAndEnergy)
{
    const LongRunCase& c = GetParam();
    DataPlanets data;
    RunState run;
    (data.*c.preset)(run);
    physics::AdaptiveRun r(data, run.Pas);
    const double e0 = physics::Energy(r.y, data.Masse);
    double worstMomentum = 0.0;
    double momentumScale = 0.0;
    double worstEnergy = 0.0;
    int steps = 0;
    while (!r.Reached(c.duration)) {
        ASSERT_TRUE(r.Step(c.duration)) << "at t = " << r.t;
        ++steps;
        const physics::Momentum p = physics::TotalMomentum(r.y, data.Masse);
        worstMomentum = std::fmax(worstMomentum, std::hypot(p.px, p.py));
        momentumScale = std::fmax(momentumScale, p.magnitudeSum);
        worstEnergy = std::fmax(worstEnergy, std::fabs((physics::Energy(r.y, data.Masse) - e0) / e0));
    }
    EXPECT_GT(steps, 500);
    EXPECT_LT(worstMomentum, 1e-12 * momentumScale);
    EXPECT_LT(worstEnergy, c.energyTolerance);
}

INSTANTIATE_TEST_SUITE_P(AllPresets, PresetLongRun, ::testing::Values(
    LongRunCase{"Lagrange", &DataPlanets::InitLagrange, 100.0, 1e-6},
    LongRunCase{"Chenciner", &DataPlanets::InitChenciner, 100.0, 1e-6},
    LongRunCase{"Criss", &DataPlanets::InitCriss, 100.0, 1e-5},
    LongRunCase{"Pythagore", &DataPlanets::InitPythagore, 70.0, 1e-4},
    LongRunCase{"Solaire", &DataPlanets::InitSolaire, 100.0, 1e-9}),
    [](const auto& info) { return info.param.name; });

TEST(FigureEight, ReturnsToItsStartAfterOnePeriod)
{
    const double period = 6.32591398;
    DataPlanets data;
    RunState run;
    data.InitChenciner(run);
    physics::AdaptiveRun r(data, run.Pas);
    bool leftTheStart = false;
    while (!r.Reached(period)) {
        ASSERT_TRUE(r.Step(period));
        leftTheStart = leftTheStart || physics::MaxDifference(r.y, data.xInit) > 0.5;
    }
    EXPECT_TRUE(leftTheStart);
    EXPECT_LT(physics::MaxDifference(r.y, data.xInit), 1e-6);
}

TEST(Pythagorean, FirstCloseApproachOfMassesFourAndFiveNearT1583)
{
    DataPlanets data;
    RunState run;
    data.InitPythagore(run);
    physics::AdaptiveRun r(data, run.Pas);
    const auto distance45 = [&] { return std::hypot(r.y[2] - r.y[4], r.y[3] - r.y[5]); };
    // The famous near-collision, closer than a thousandth of a unit (an
    // earlier, milder approach near t = 1.88 stays around 0.01). Step until
    // it starts, then follow it to its closest point.
    while (distance45() >= 0.002 && r.t < 30.0)
        ASSERT_TRUE(r.Step(30.0));
    ASSERT_LT(r.t, 30.0);
    double closest = distance45();
    double when = r.t;
    for (;;) {
        ASSERT_TRUE(r.Step(30.0));
        if (distance45() > closest)
            break;
        closest = distance45();
        when = r.t;
    }
    EXPECT_NEAR(when, 15.83, 0.01);
    EXPECT_LT(closest, 0.001);
}

} // namespace
