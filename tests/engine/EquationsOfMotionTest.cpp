#include "engine/DataPlanets.h"
#include "engine/RungeMod.h"

#include <gtest/gtest.h>

#include <cmath>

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
