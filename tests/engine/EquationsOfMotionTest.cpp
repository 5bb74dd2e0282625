#include "engine/DataPlanets.h"
#include "engine/RungeMod.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

// Three unit masses on a line, at (1, 0), (-1, 0) and (0, 0), at rest.
StateArray OnALine()
{
    return {1, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

const StateArray kSomewhere{0.3, -0.1, 2.5, 1.0, -1.7, 0.2, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6};

StateArray Derivatives(const StateArray& y, const BodyArray& masses, double x = 0.0)
{
    StateArray dydx{};
    RungeMod::SecondMembre(x, y, dydx, masses);
    return dydx;
}

TEST(SecondMembre, UnitMassesOnALine)
{
    // Body 0 feels body 1 at distance 2 (1/4 towards -x) and body 2 at
    // distance 1 (1 towards -x); body 2 in the middle feels nothing.
    const StateArray dydx = Derivatives(OnALine(), BodyArray{1, 1, 1, 0});
    EXPECT_EQ(dydx[6], -1.25);
    EXPECT_EQ(dydx[7], 0.0);
    EXPECT_EQ(dydx[8], 1.25);
    EXPECT_EQ(dydx[9], 0.0);
    EXPECT_EQ(dydx[10], 0.0);
    EXPECT_EQ(dydx[11], 0.0);
}

TEST(SecondMembre, PositionDerivativesAreTheVelocitiesBitForBit)
{
    const StateArray y{0.3, -0.1, 2.5, 1.0, -1.7, 0.2, 0.1 / 3, -7.25e-9, 1e300, -0.0, 12.5, 1.0 / 7};
    const StateArray dydx = Derivatives(y, BodyArray{1, 2, 3, 0});
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(dydx[i], y[6 + i]) << i;
        EXPECT_EQ(std::signbit(dydx[i]), std::signbit(y[6 + i])) << i;
    }
}

TEST(SecondMembre, DoesNotDependOnTheTime)
{
    EXPECT_EQ(Derivatives(kSomewhere, BodyArray{1, 2, 3, 0}, 0.0),
              Derivatives(kSomewhere, BodyArray{1, 2, 3, 0}, -123.456));
}

TEST(SecondMembre, MasslessBodyIsPulledButPullsNothing)
{
    const StateArray dydx = Derivatives(OnALine(), BodyArray{1, 1, 0, 0});
    // Body 2 (mass 0) between two unit masses at distance 1: pulled equally
    // both ways; bodies 0 and 1 feel only each other: 1/4 towards each other.
    EXPECT_EQ(dydx[6], -0.25);
    EXPECT_EQ(dydx[8], 0.25);
    EXPECT_EQ(dydx[10], 0.0);
}

TEST(SecondMembre, AccelerationOfABodyDoesNotDependOnItsOwnMass)
{
    const StateArray light = Derivatives(kSomewhere, BodyArray{1, 2, 3, 0});
    const StateArray heavy = Derivatives(kSomewhere, BodyArray{1000, 2, 3, 0});
    EXPECT_EQ(light[6], heavy[6]);
    EXPECT_EQ(light[7], heavy[7]);
}

TEST(SecondMembre, SharedSettingsMassesAreUsed)
{
    const BodyArray saved = dataPlanets().Masse;
    dataPlanets().Masse = {1, 1, 1, 0};
    StateArray dydx{};
    RungeMod::SecondMembre(0.0, OnALine(), dydx);
    dataPlanets().Masse = saved;
    EXPECT_EQ(dydx[6], -1.25);
}

} // namespace

namespace {

// The equations exactly as the algorithm states them, pair by ordered pair,
// each quotient formed anew: the engine must give the same bits.
StateArray LiteralDerivatives(const StateArray& y, const BodyArray& masse)
{
    StateArray dydx{};
    for (int i = 0; i < 3; ++i) {
        dydx[2 * i] = y[6 + 2 * i];
        dydx[2 * i + 1] = y[7 + 2 * i];
    }
    for (int i = 0; i < 3; ++i) {
        dydx[6 + 2 * i] = 0.0;
        dydx[7 + 2 * i] = 0.0;
        for (int j = 0; j < 3; ++j) {
            if (j == i)
                continue;
            const double m = masse[j];
            const double dx = y[2 * j] - y[2 * i];
            const double dy = y[2 * j + 1] - y[2 * i + 1];
            double cell = dx * dx + dy * dy;
            cell = (m / cell) / std::sqrt(cell);
            dydx[6 + 2 * i] = dydx[6 + 2 * i] + dx * cell;
            dydx[7 + 2 * i] = dydx[7 + 2 * i] + dy * cell;
        }
    }
    return dydx;
}

TEST(SecondMembre, SameBitsAsTheAlgorithmPairByPair)
{
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> coordinate(-10.0, 10.0);
    std::uniform_real_distribution<double> mass(0.0, 5.0);
    for (int round = 0; round < 2000; ++round) {
        StateArray y{};
        for (double& v : y)
            v = coordinate(random);
        if (round % 2 == 1) {
            // Whole coordinates: aligned bodies, zero differences and signed zeros.
            for (double& v : y)
                v = std::round(v / 4);
        }
        const BodyArray masses{mass(random), mass(random), mass(random), 0};
        const StateArray expected = LiteralDerivatives(y, masses);
        const StateArray actual = Derivatives(y, masses);
        for (std::size_t i = 0; i < kStateSize; ++i)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(actual[i]), std::bit_cast<std::uint64_t>(expected[i]))
                << "round " << round << " entry " << i;
    }
}

} // namespace
