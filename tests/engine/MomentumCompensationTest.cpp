/*
 * Tests the editing of one body's velocity and mass while the total momentum of the three bodies
 * is held. Opened builds a MomentumEdit as the editor holds it on opening. Each test then changes
 * XVVit and calls AdjustVelocityChange, or calls ChangeMass, with the keep flag set or cleared. It
 * compares the other velocities and QMV with Total, which sums the momenta directly. With the flag
 * set, the total must hold to rounding through single edits, long random runs, massless or
 * cancelling masses, and typed mass sequences whose sum passes through zero.
 */
#include "engine/MomentumCompensation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Absolute tolerance for single edits of values near 1; the long sequences below allow 1e-11 or
// 1e-9 for accumulated rounding.
constexpr double kTol = 1e-12;

// The edited body and the two others as the editor holds them just after it
// opened: the references equal the values and the total is summed.
MomentumEdit Opened(TPtDbl v, double m, double m0, TPtDbl v0, double m1, TPtDbl v1)
{
    MomentumEdit e;
    e.XVVit = v;
    // The reference equals the current velocity, so the first adjustment sees no change to
    // compensate.
    e.XVVit0 = v;
    e.XMass = m;
    e.XMass0 = m;
    e.Mass = {m0, m1};
    e.VVit = {v0, v1};
    // The flag is cleared, so this call only fills QMV from the current velocities.
    AdjustVelocityChange(e, false);
    return e;
}

// Total momentum written out from its definition, not by the piece.
TPtDbl Total(const MomentumEdit& e)
{
    // Kept independent of QMV, so an edit that updates QMV and the velocities inconsistently is
    // caught.
    return {e.XMass * e.XVVit.xx + e.Mass[0] * e.VVit[0].xx + e.Mass[1] * e.VVit[1].xx,
            e.XMass * e.XVVit.yy + e.Mass[0] * e.VVit[0].yy + e.Mass[1] * e.VVit[1].yy};
}

void ExpectNear(const TPtDbl& a, const TPtDbl& b, double tol = kTol)
{
    EXPECT_NEAR(a.xx, b.xx, tol);
    EXPECT_NEAR(a.yy, b.yy, tol);
}

// Catches NaN or infinity from a division by a zero mass sum.
bool Finite(const TPtDbl& p)
{
    return std::isfinite(p.xx) && std::isfinite(p.yy);
}

} // namespace

TEST(MomentumCompensation, VelocityChangeKeptIsSharedByTheOthers)
{
    MomentumEdit e = Opened({0.3, -0.2}, 1.0, 1.0, {0.1, 0.4}, 1.0, {-0.7, 0.2});
    const TPtDbl before = e.QMV;
    e.XVVit.xx += 1.0;
    // The edited body, mass 1, gains 1 in x; the others, total mass 2, each take -1 * 1 / 2 =
    // -0.5, so the total is unchanged.
    AdjustVelocityChange(e, true);
    ExpectNear(e.VVit[0], {0.1 - 0.5, 0.4});
    ExpectNear(e.VVit[1], {-0.7 - 0.5, 0.2});
    ExpectNear(e.QMV, before);
    ExpectNear(e.DV, {1.0, 0.0});
    // The reference moves to the current velocity, so the next call compensates only a new change.
    EXPECT_EQ(e.XVVit0, e.XVVit);
}

TEST(MomentumCompensation, VelocityChangeNotKeptMovesTheTotal)
{
    MomentumEdit e = Opened({0.3, -0.2}, 1.0, 1.0, {0.1, 0.4}, 1.0, {-0.7, 0.2});
    const TPtDbl before = e.QMV;
    e.XVVit.xx += 1.0;
    AdjustVelocityChange(e, false);
    // With the flag cleared the others stay exactly as they were, and the total grows by XMass *
    // dv = 1.
    EXPECT_EQ(e.VVit[0], TPtDbl(0.1, 0.4));
    EXPECT_EQ(e.VVit[1], TPtDbl(-0.7, 0.2));
    ExpectNear(e.QMV, {before.xx + 1.0, before.yy});
}

TEST(MomentumCompensation, MassChangeKeptShiftsAllThreeVelocities)
{
    MomentumEdit e = Opened({1.0, 0.0}, 1.0, 1.0, {0.0, 0.0}, 1.0, {0.0, 0.0});
    const TPtDbl before = e.QMV;
    ChangeMass(e, 2.0, true);
    // f = (2 - 1) / (2 + 1 + 1) = 0.25, dv = (0.25, 0).
    ExpectNear(e.VVit[0], {-0.25, 0.0});
    ExpectNear(e.VVit[1], {-0.25, 0.0});
    ExpectNear(e.XVVit, {0.75, 0.0});
    ExpectNear(e.QMV, before);
    // The new mass becomes the reference and DV is cleared, so later edits start from this state.
    EXPECT_EQ(e.XMass, 2.0);
    EXPECT_EQ(e.XMass0, 2.0);
    EXPECT_EQ(e.XVVit0, e.XVVit);
    EXPECT_EQ(e.DV, TPtDbl(0.0, 0.0));
}

TEST(MomentumCompensation, MassChangeNotKeptMovesTheTotalByTheMassChange)
{
    MomentumEdit e = Opened({1.0, 2.0}, 1.0, 1.0, {0.5, 0.0}, 1.0, {0.0, 0.5});
    const TPtDbl before = e.QMV;
    ChangeMass(e, 3.0, false);
    EXPECT_EQ(e.XVVit, TPtDbl(1.0, 2.0));
    // Mass 1 to 3 at velocity (1, 2) adds 2 * (1, 2) = (2, 4) to the total; the velocity is left
    // alone.
    ExpectNear(e.QMV, {before.xx + 2.0, before.yy + 4.0});
}

TEST(MomentumCompensation, MassChangeToTheSameValueMovesNothing)
{
    MomentumEdit e = Opened({1.0, 2.0}, 1.5, 1.0, {0.5, 0.0}, 1.0, {0.0, 0.5});
    // The new mass equals the reference, so f = 0 and no velocity moves.
    ChangeMass(e, 1.5, true);
    EXPECT_EQ(e.XVVit, TPtDbl(1.0, 2.0));
    EXPECT_EQ(e.VVit[0], TPtDbl(0.5, 0.0));
}

TEST(MomentumCompensation, SuccessiveMassChangesEqualOneChange)
{
    MomentumEdit stepwise = Opened({0.4, -1.1}, 1.0, 0.7, {0.2, 0.3}, 1.3, {-0.5, 0.9});
    MomentumEdit direct = stepwise;
    // Going 1 to 2.5 to 0.6 must match going 1 to 0.6 directly, to rounding.
    ChangeMass(stepwise, 2.5, true);
    ChangeMass(stepwise, 0.6, true);
    ChangeMass(direct, 0.6, true);
    ExpectNear(stepwise.XVVit, direct.XVVit);
    ExpectNear(stepwise.VVit[0], direct.VVit[0]);
    ExpectNear(stepwise.VVit[1], direct.VVit[1]);
    ExpectNear(stepwise.QMV, direct.QMV);
}

TEST(MomentumCompensation, RandomEditsKeepTheTotalToRounding)
{
    // The fixed seed makes the 1000 edits repeatable; about 30 percent of them change the mass.
    std::mt19937 random(20261212);
    std::uniform_real_distribution<double> velocity(-3.0, 3.0);
    std::uniform_real_distribution<double> mass(0.05, 5.0);
    std::bernoulli_distribution massEdit(0.3);
    MomentumEdit e = Opened({0.9, 0.3}, 1.0, 1.0, {-0.4, 0.1}, 1.0, {-0.5, -0.4});
    const TPtDbl start = Total(e);
    for (int i = 0; i < 1000; ++i) {
        if (massEdit(random)) {
            ChangeMass(e, mass(random), true);
        } else {
            e.XVVit = TPtDbl(velocity(random), velocity(random));
            AdjustVelocityChange(e, true);
        }
        // QMV must also track the directly summed total, not only hold its own value.
        ExpectNear(Total(e), start, 1e-11);
        ExpectNear(e.QMV, Total(e), 1e-11);
    }
}

TEST(MomentumCompensation, MasslessBodiesGiveNoNaN)
{
    struct Case {
        const char* name;
        double m, m0, m1, newMass;
    };
    // Each case can make a mass sum zero. The first makes m0 + m1 = 0, the second makes every mass
    // 0, and the third makes -2 + 1 + 1 = 0.
    const Case cases[] = {
        {"two massless others", 1.0, 0.0, 0.0, 2.0},
        {"all massless", 0.0, 0.0, 0.0, 0.0},
        {"negative mass cancelling the others", 1.0, 1.0, 1.0, -2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MomentumEdit e = Opened({1.0, 0.5}, c.m, c.m0, {0.2, 0.0}, c.m1, {0.0, 0.2});
        AdjustVelocityChange(e, true); // what the editor does when it opens
        e.XVVit = TPtDbl(-1.0, 2.0);
        AdjustVelocityChange(e, true);
        ChangeMass(e, c.newMass, true);
        EXPECT_TRUE(Finite(e.XVVit));
        EXPECT_TRUE(Finite(e.VVit[0]));
        EXPECT_TRUE(Finite(e.VVit[1]));
        EXPECT_TRUE(Finite(e.QMV));
        // Even where nothing can be compensated, QMV must equal the summed momenta.
        ExpectNear(e.QMV, Total(e));
    }
}

// Masses as a user types them, keystroke by keystroke, with the box ticked:
// sums below 0 are compensated like any other, a sum of exactly 0 is
// skipped and keeps the reference mass, so the next mass restores the total.
TEST(MomentumCompensation, TypedMassSequencesKeepTheTotal)
{
    struct Case {
        const char* name;
        std::vector<double> masses;
    };
    const Case cases[] = {
        {"minus three then one", {0.0, -3.0, 1.0}},
        {"through a zero sum", {0.0, -2.0, 3.0}},
        {"negative sums", {-5.0, -2.5, 0.0, 2.5}},
        {"zero sum twice", {-2.0, 0.0, -2.0, 1.0}},
        {"zero sum right at the start", {-2.0, 7.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Others of mass 1 each: a typed -2 leaves no total mass.
        MomentumEdit e = Opened({0.5, -0.25}, 1.0, 1.0, {0.1, 0.0}, 1.0, {0.0, 0.1});
        const TPtDbl start = Total(e);
        for (const double m : c.masses) {
            const double reference = e.XMass0;
            ChangeMass(e, m, true);
            EXPECT_TRUE(Finite(e.XVVit));
            // m + 2 is the mass sum with the two unit-mass others. When it is exactly 0, the
            // change is skipped: XMass takes the typed value but the reference stays, and the
            // total is not checked for that keystroke.
            if ((m + 2.0) == 0.0) {
                EXPECT_EQ(e.XMass0, reference);
                EXPECT_EQ(e.XMass, m);
            } else {
                ExpectNear(Total(e), start, 1e-9);
            }
            ExpectNear(e.QMV, Total(e), 1e-9);
        }
        // Whatever the path, including one through a zero sum, the last mass brings the total back
        // to its start.
        ExpectNear(e.QMV, start, 1e-9);
    }
}
