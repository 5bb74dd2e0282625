#include "engine/MotionTests.h"
#include "engine/RunState.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kW = 800;
constexpr std::int32_t kH = 600;

const std::array<TPt, 3> kStarts{TPt(100, 200), TPt(300, 400), TPt(500, 100)};

// Starts recorded, and every body already seen 5 pixels or more away.
RunState RunWithStarts()
{
    RunState run;
    run.PosInit.assign(kStarts.begin(), kStarts.end());
    run.LeftStart.assign(3, true);
    run.Time = 6.5;
    run.Period = 0.25;
    return run;
}

std::array<TPt, 3> Offset(TPt a, TPt b, TPt c)
{
    return {kStarts[0] + a, kStarts[1] + b, kStarts[2] + c};
}

TEST(CheckIfPeriodic, AllBodiesOnTheirStartPixels)
{
    RunState run = RunWithStarts();
    EXPECT_TRUE(CheckIfPeriodic(run, kStarts));
    EXPECT_TRUE(run.MotionIsPeriodic);
    EXPECT_EQ(run.Period, 6.5);
}

TEST(CheckIfPeriodic, OffsetsWithinFivePixels)
{
    // Squared distances 20, 16 and 18.
    RunState run = RunWithStarts();
    EXPECT_TRUE(CheckIfPeriodic(run, Offset(TPt(4, 2), TPt(0, 4), TPt(3, 3))));
    EXPECT_TRUE(run.MotionIsPeriodic);
}

TEST(CheckIfPeriodic, ExactlyFivePixelsAwayIsNotBackAndChangesNothing)
{
    RunState run = RunWithStarts();
    EXPECT_FALSE(CheckIfPeriodic(run, Offset(TPt(0, 0), TPt(0, 0), TPt(3, 4))));
    EXPECT_FALSE(run.MotionIsPeriodic);
    EXPECT_EQ(run.Period, 0.25);
}

TEST(CheckIfPeriodic, FarAwayBodiesDoNotOverflow)
{
    EXPECT_FALSE(IsBackAtStart(TPt(100000, 100000), TPt(0, 0)));
    // Opposite ends of the pixel range: the squares overflow 64 bits, yet
    // the bodies must not wrap round to "near".
    EXPECT_FALSE(IsBackAtStart(TPt(2147483647, 2147483647), TPt(-2147483647 - 1, -2147483647 - 1)));
    EXPECT_FALSE(IsBackAtStart(TPt(65536, 0), TPt(0, 0)));
}

TEST(CheckIfPeriodic, WithoutRecordedStartsNothingIsBack)
{
    RunState run;
    EXPECT_FALSE(CheckIfPeriodic(run, kStarts));
    EXPECT_FALSE(run.MotionIsPeriodic);
}

// Each row: the bodies' offsets from their starts after each step since the
// starts were recorded; the last frame is the one checked.
struct DepartureCase {
    const char* name;
    std::vector<std::array<TPt, 3>> frames;
    bool periodic;

    friend void PrintTo(const DepartureCase& c, std::ostream* os) { *os << c.name; }
};

class CheckIfPeriodicDepartures : public ::testing::TestWithParam<DepartureCase> {};

TEST_P(CheckIfPeriodicDepartures, AReturnCountsOnlyAfterOneBodyLeft)
{
    RunState run;
    run.PosInit.assign(kStarts.begin(), kStarts.end());
    ResetDepartures(run);
    run.Time = 0.12;
    const DepartureCase& c = GetParam();
    for (std::size_t k = 0; k + 1 < c.frames.size(); ++k) {
        const auto& f = c.frames[k];
        NoteDepartures(run, Offset(f[0], f[1], f[2]));
    }
    const auto& last = c.frames.back();
    EXPECT_EQ(CheckIfPeriodic(run, Offset(last[0], last[1], last[2])), c.periodic);
    EXPECT_EQ(run.MotionIsPeriodic, c.periodic);
    EXPECT_EQ(run.Period, c.periodic ? 0.12 : 0.0);
}

const TPt kHere(0, 0);
const TPt kNear(3, 3);   // within 5 pixels
const TPt kAway(3, 4);   // exactly 5 pixels: away

INSTANTIATE_TEST_SUITE_P(
    Frames, CheckIfPeriodicDepartures,
    ::testing::Values(
        // Bodies starting at rest are still on their start pixels.
        DepartureCase{"NeverLeft", {{kHere, kHere, kHere}, {kHere, kNear, kHere}}, false},
        // A star with light planets: the star never moves 5 pixels.
        DepartureCase{"OneNeverLeft", {{kAway, kAway, kNear}, {kHere, kHere, kHere}}, true},
        DepartureCase{"OnlyOneLeft", {{kNear, kAway, kHere}, {kNear, kNear, kNear}, {kHere, kNear, kHere}}, true},
        DepartureCase{"OneLeftAndIsNotBack", {{kHere, kAway, kHere}, {kHere, kAway, kHere}}, false},
        DepartureCase{"AllLeftThenBack", {{kAway, kHere, kHere}, {kHere, kAway, kAway}, {kNear, kHere, kNear}}, true},
        // The departure seen at the check itself does not make it a return.
        DepartureCase{"LeavingNow", {{kAway, kAway, kAway}}, false},
        DepartureCase{"LeftButNotBack", {{kAway, kAway, kAway}, {kHere, kHere, kAway}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckIfPeriodic, NewStartPositionsForgetTheDepartures)
{
    RunState run = RunWithStarts();
    // As after a change of sky width: starts rescaled, departures forgotten.
    ResetDepartures(run);
    EXPECT_FALSE(CheckIfPeriodic(run, kStarts));
    NoteDepartures(run, Offset(TPt(9, 0), TPt(0, 9), TPt(-9, -9)));
    EXPECT_TRUE(CheckIfPeriodic(run, kStarts));
}

TEST(CheckIfOutside, CentresOnTheEdgesAreOutside)
{
    RunState run;
    const std::array<TPt, 3> onEdges{TPt(0, 100), TPt(kW, 100), TPt(100, kH)};
    CheckIfOutside(run, onEdges, kW, kH);
    EXPECT_TRUE(run.MotionOutside);
}

TEST(CheckIfOutside, OneBodyJustInsideKeepsTheMotionInside)
{
    RunState run;
    run.MotionOutside = true;
    const std::array<TPt, 3> one{TPt(1, 1), TPt(-5, 100), TPt(100, kH + 3)};
    CheckIfOutside(run, one, kW, kH);
    EXPECT_FALSE(run.MotionOutside);
    EXPECT_TRUE(IsInsideWindow(TPt(kW - 1, kH - 1), kW, kH));
    EXPECT_FALSE(IsInsideWindow(TPt(0, 0), kW, kH));
}

} // namespace
