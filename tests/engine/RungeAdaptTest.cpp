#include "engine/DataPlanets.h"
#include "engine/RungeMod.h"
#include "engine/RunState.h"

#include "engine/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

const StateArray kStart{0.3, -0.1, 2.5, 1.0, -1.7, 0.2, 0.1, 0.2, -0.3, 0.4, 0.5, -0.6};
const BodyArray kMasses{1, 2, 3, 0};
const StateArray kUnitScales{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr double kH = 0.05;

// The error measure's numerator, worked out from two half steps against one
// full step of the fixed-step method.
double LargestDifference(double h)
{
    StateArray half{};
    StateArray two{};
    StateArray one{};
    double t = 0.0;
    RungeMod::RungeKutta(0.0, kStart, half, t, 0.5 * h, kMasses);
    RungeMod::RungeKutta(t, half, two, t, 0.5 * h, kMasses);
    RungeMod::RungeKutta(0.0, kStart, one, t, h, kMasses);
    double largest = 0.0;
    for (std::size_t i = 0; i < kStateSize; ++i)
        largest = std::fmax(largest, std::fabs(two[i] - one[i]));
    return largest;
}

// The error bound that makes the measure largest / eps exactly `target`.
double EpsGiving(double largest, double target)
{
    double eps = largest / target;
    for (int k = 0; k < 8 && largest / eps != target; ++k)
        eps = std::nextafter(eps, largest / eps > target ? 1e300 : 0.0);
    EXPECT_EQ(largest / eps, target);
    return eps;
}

struct StepResult {
    AdaptOutcome outcome;
    StateArray yout{};
    double xout = -1.0;
    double hdid = -1.0;
    double hnext = -1.0;
};

StepResult Adapt(double htry, double hmax, double eps, const StateArray& start = kStart,
                 const BodyArray& masses = kMasses)
{
    StepResult r;
    r.yout.fill(-7.0);
    r.outcome = RungeMod::RungeAdapt(0.0, start, r.yout, r.xout, htry, r.hdid, r.hnext, hmax, eps,
                                     kUnitScales, masses);
    return r;
}

TEST(RungeAdapt, ErrorMeasureOfExactlyOneIsAccepted)
{
    const double largest = LargestDifference(kH);
    ASSERT_GT(largest, 0.0);
    const StepResult r = Adapt(kH, 1.0, EpsGiving(largest, 1.0));
    EXPECT_TRUE(r.outcome.accepted());
    EXPECT_EQ(r.outcome.trials, 1);
    EXPECT_EQ(r.hdid, kH);
    EXPECT_EQ(r.xout, kH);
    EXPECT_EQ(r.hnext, 0.9 * kH); // the growing rule at errmax 1.0
}

TEST(RungeAdapt, ErrorMeasureJustAboveOneRetriesWithASmallerStep)
{
    const double largest = LargestDifference(kH);
    const double eps = std::nextafter(EpsGiving(largest, 1.0), 0.0);
    ASSERT_GT(largest / eps, 1.0);
    const StepResult r = Adapt(kH, 1.0, eps);
    EXPECT_TRUE(r.outcome.accepted());
    EXPECT_EQ(r.outcome.trials, 2);
    // Shrunk by the safety factor (the power of a measure this close to 1.0
    // rounds to 1.0).
    EXPECT_EQ(r.hdid, 0.9 * kH);
    EXPECT_EQ(r.xout, r.hdid);
}

TEST(RungeAdapt, ErrorMeasureOfSixteenRetriesWithHalfTheSafeStep)
{
    // 16 to the power -1/4 is exactly one half: the retried step is
    // 0.9 * h / 2, whose own error measure (about 16 * 0.45^5) is accepted.
    const double largest = LargestDifference(kH);
    const StepResult r = Adapt(kH, 1.0, EpsGiving(largest, 16.0));
    const double retried = (0.9 * kH) * 0.5;
    EXPECT_TRUE(r.outcome.accepted());
    EXPECT_EQ(r.outcome.trials, 2);
    EXPECT_EQ(r.hdid, retried);
    EXPECT_EQ(r.xout, retried);
    // The step taken is the one a first trial of that size takes.
    const StepResult direct = Adapt(retried, 1.0, 1.0);
    EXPECT_EQ(direct.outcome.trials, 1);
    EXPECT_EQ(r.yout, direct.yout);
}

TEST(RungeAdapt, ErrorMeasureAtTheGrowthThresholdGrowsByFour)
{
    const double largest = LargestDifference(kH);
    const StepResult r = Adapt(kH, 1.0, EpsGiving(largest, 0.0006));
    EXPECT_EQ(r.outcome.trials, 1);
    EXPECT_EQ(r.hnext, 4.0 * kH);

    // Just above the threshold the proposal comes from the power law,
    // a little below four times the step.
    const StepResult above = Adapt(kH, 1.0, std::nextafter(EpsGiving(largest, 0.0006), 0.0));
    EXPECT_LT(above.hnext, 4.0 * kH);
    EXPECT_GT(above.hnext, 3.96 * kH);
}

TEST(RungeAdapt, ProposalIsCappedAtTheLargestStep)
{
    const double eps = 1.0; // far above any difference: the step grows by four
    EXPECT_EQ(Adapt(kH, 4.0 * kH, eps).hnext, 4.0 * kH);
    EXPECT_EQ(Adapt(kH, 0.07, eps).hnext, 0.07);
    EXPECT_EQ(Adapt(kH, 1.0, eps).hnext, 4.0 * kH);
}

TEST(RungeAdapt, FirstTrialIgnoresTheLargestStep)
{
    const StepResult r = Adapt(kH, 0.01, 1.0);
    EXPECT_EQ(r.hdid, kH);
    EXPECT_EQ(r.hnext, 0.01);
}

TEST(RungeAdapt, StepBelowTheFloorFailsBeforeAnyTrialAndTouchesNothing)
{
    // A step that no longer moves the time fails even when its error measure
    // would accept it: the first trial is held to the same floor as a retry.
    for (const double htry : {0.0, 1e-300, -1e-20, 0.9 * kMinStepFraction}) {
        const StepResult r = Adapt(htry, 0.1, 1e-07);
        EXPECT_EQ(r.outcome.status, AdaptStatus::StepTooSmall) << htry;
        EXPECT_EQ(r.outcome.trials, 0) << htry;
        EXPECT_EQ(r.xout, -1.0);
        EXPECT_EQ(r.hdid, -1.0);
        EXPECT_EQ(r.hnext, -1.0);
        for (double v : r.yout)
            EXPECT_EQ(v, -7.0);
    }
    EXPECT_TRUE(Adapt(kMinStepFraction, 0.1, 1e-07).outcome.accepted());
}

TEST(RungeAdapt, FloorGrowsWithTheTime)
{
    EXPECT_FALSE(StepTooSmall(kMinStepFraction, 0.5));
    EXPECT_TRUE(StepTooSmall(kMinStepFraction, -2.0));
    EXPECT_FALSE(StepTooSmall(-1e-6, 1e6));
    EXPECT_TRUE(StepTooSmall(std::numeric_limits<double>::quiet_NaN(), 0.0));
}

TEST(RungeAdapt, AcceptedStepIsMoreAccurateThanOneFullStep)
{
    // Extrapolated result against a fine reference of the fixed-step method.
    StateArray reference = kStart;
    double t = 0.0;
    for (int k = 0; k < 1000; ++k)
        RungeMod::RungeKutta(t, reference, reference, t, kH / 1000, kMasses);
    StateArray one{};
    RungeMod::RungeKutta(0.0, kStart, one, t, kH, kMasses);
    const StepResult r = Adapt(kH, 1.0, 1.0);
    EXPECT_LT(physics::MaxDifference(r.yout, reference),
              0.1 * physics::MaxDifference(one, reference));
}

TEST(RungeAdapt, CoincidentBodiesFailAtOnceAndTouchNothing)
{
    StateArray start = kStart;
    start[2] = start[0];
    start[3] = start[1];
    const StepResult r = Adapt(0.01, 0.1, 1e-07, start);
    EXPECT_EQ(r.outcome.status, AdaptStatus::ErrorNotFinite);
    EXPECT_EQ(r.outcome.trials, 1);
    EXPECT_EQ(r.xout, -1.0);
    EXPECT_EQ(r.hdid, -1.0);
    EXPECT_EQ(r.hnext, -1.0);
    for (double v : r.yout)
        EXPECT_EQ(v, -7.0);
}

TEST(RungeAdapt, UnreachableErrorBoundFailsOnATinyStep)
{
    // Rounding alone exceeds this bound at any step: the step shrinks until
    // it no longer moves the time and the step ends as failed.
    const StepResult r = Adapt(0.01, 0.1, 1e-300);
    EXPECT_EQ(r.outcome.status, AdaptStatus::StepTooSmall);
    EXPECT_LE(r.outcome.trials, kMaxAdaptTrials);
    EXPECT_EQ(r.hdid, -1.0);
}

TEST(RungeAdapt, ZeroErrorBoundFails)
{
    EXPECT_EQ(Adapt(0.01, 0.1, 0.0).outcome.status, AdaptStatus::ErrorNotFinite);
}

TEST(RungeAdapt, NonFiniteStateFails)
{
    StateArray start = kStart;
    start[4] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Adapt(0.01, 0.1, 1e-07, start).outcome.status, AdaptStatus::ErrorNotFinite);
}

TEST(RungeAdapt, HeadOnCollisionEndsWithoutStandingStill)
{
    // Two unit masses released at rest one unit apart meet after pi/4; the
    // steps shrink towards the collision until one ends as failed there.
    // Accepted steps may shrink a little each time without any rejection, so
    // every accepted step is held to the floor: the time keeps moving.
    const StateArray start{-0.5, 0, 0.5, 0, 40, 40, 0, 0, 0, 0, 0, 0};
    const BodyArray masses{1, 1, 0, 0};
    StateArray y = start;
    double t = 0.0;
    double pas = 0.01;
    int calls = 0;
    int belowFloor = 0;
    AdaptOutcome outcome;
    while (calls < 20000 && t < 1.0) {
        double hdid = 0.0;
        const double before = t;
        outcome = RungeMod::RungeAdapt(t, y, y, t, pas, hdid, pas, 0.1, 1e-07, kUnitScales, masses);
        ++calls;
        if (!outcome.accepted())
            break;
        if (hdid < kMinStepFraction * std::max(before, 1.0) || !(t > before))
            ++belowFloor;
    }
    EXPECT_LT(calls, 20000);
    EXPECT_FALSE(outcome.accepted());
    EXPECT_EQ(belowFloor, 0);
    EXPECT_NEAR(t, std::numbers::pi / 4, 1e-6);
}

TEST(RungeAdapt, LargestStepBelowTheFloorFailsTheNextStep)
{
    const StepResult first = Adapt(kH, 1e-20, 1.0);
    ASSERT_TRUE(first.outcome.accepted());
    EXPECT_EQ(first.hnext, 1e-20);
    StepResult next;
    next.outcome = RungeMod::RungeAdapt(first.xout, first.yout, next.yout, next.xout, first.hnext,
                                        next.hdid, next.hnext, 1e-20, 1.0, kUnitScales, kMasses);
    EXPECT_EQ(next.outcome.status, AdaptStatus::StepTooSmall);
}

TEST(RungeAdapt, ForwardThenBackwardReturnsToTheStart)
{
    DataPlanets data;
    RunState run;
    data.InitChenciner(run);
    physics::AdaptiveRun forward(data, run.Pas);
    for (int k = 0; k < 300; ++k)
        ASSERT_TRUE(forward.Step(1e9));
    ASSERT_GT(forward.t, 2.0);
    forward.pas = -forward.pas;
    while (!forward.Reached(0.0))
        ASSERT_TRUE(forward.Step(0.0));
    EXPECT_LT(physics::MaxDifference(forward.y, data.xInit), 1e-6);
}

} // namespace
