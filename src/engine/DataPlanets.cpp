/*
 * Fills the shared DataPlanets with one of five preset configurations. Each Init method writes the
 * initial state, the masses and picture sizes, and the steps and sky width, and puts the initial
 * step into a run state. It then gives body 2 the velocity that cancels the total momentum and
 * selects the adaptive method. The methods without an argument use the shared runState().
 */
#include "engine/DataPlanets.h"

#include "engine/RunState.h"

#include <cmath>

DataPlanets& dataPlanets()
{
    // Made on the first call; every caller shares this one instance.
    static DataPlanets data;
    return data;
}

void DataPlanets::SetBodies(double m0, double m1, double m2, double r0, double r1, double r2)
{
    Masse[0] = m0;
    Masse[1] = m1;
    Masse[2] = m2;
    Radius[0] = r0;
    Radius[1] = r1;
    Radius[2] = r2;
}

void DataPlanets::SetSteps(RunState& run, double pasInitial, double pasMax, double skyWidth)
{
    PasInitial = pasInitial;
    run.Pas = PasInitial;
    PasMax = pasMax;
    SkyWidth = skyWidth;
}

// Body 2 takes the velocity that makes the total momentum zero. The sum is
// negated before the division, so a zero sum gives a negative zero.
void DataPlanets::BalanceMomentum()
{
    // Entries 6-7, 8-9 and 10-11 are the velocities of bodies 0, 1 and 2. In Chenciner, with equal
    // masses, the sum is -(-0.5 v - 0.5 v) = v, so body 2 keeps v = -0.93240737.
    xInit[10] = -(Masse[1] * xInit[8] + Masse[0] * xInit[6]) / Masse[2];
    xInit[11] = -(Masse[1] * xInit[9] + Masse[0] * xInit[7]) / Masse[2];
}

void DataPlanets::SelectAdaptiveMethod()
{
    MethodeDeCalcul = 1;
    // Replaces any previous scales with kStateSize entries of 1.
    yScale.assign(kStateSize, 1.0);
}

void DataPlanets::InitLagrange(RunState& run)
{
    const double a = 3.14159265 / 6;
    xInit = {std::cos(a), -std::sin(a), 0, 1, -std::cos(a), -std::sin(a),
             std::sin(a), std::cos(a), -1, 0, std::sin(a), -std::cos(a)};
    SetBodies(1, 1, 1, 1, 1, 1);
    SetSteps(run, 0.05, 0.1, 25);
    BalanceMomentum();
    SelectAdaptiveMethod();
}

void DataPlanets::InitChenciner(RunState& run)
{
    xInit[0] = 0.97000436;
    xInit[1] = -0.24308753;
    xInit[2] = -xInit[0];
    xInit[3] = -xInit[1];
    xInit[4] = 0;
    xInit[5] = 0;
    xInit[10] = -0.93240737;
    xInit[11] = -0.86473146;
    // Bodies 0 and 1 each get minus half of body 2's velocity, so with equal masses the momentum
    // already sums to zero.
    xInit[6] = -0.5 * xInit[10];
    xInit[7] = -0.5 * xInit[11];
    xInit[8] = -0.5 * xInit[10];
    xInit[9] = -0.5 * xInit[11];
    SetBodies(1, 1, 1, 1, 1, 1);
    SetSteps(run, 0.01, 0.02, 2.5);
    BalanceMomentum();
    SelectAdaptiveMethod();
}

void DataPlanets::InitCriss(RunState& run)
{
    xInit = {1.0759, 0, -0.07095, 0, -1.00496, 0,
             0, 0.19509, 0, -1.23187, 0, 1.03678};
    SetBodies(1, 1, 1, 1, 1, 1);
    SetSteps(run, 0.01, 0.1, 4.5);
    BalanceMomentum();
    SelectAdaptiveMethod();
}

void DataPlanets::InitPythagore(RunState& run)
{
    xInit = {1, 2, -2, -2, 1, -2,
             0, 0, 0, 0, 0, 0};
    SetBodies(3, 4, 5, 0.6, 0.8, 1);
    // The order against SetSteps does not matter here: the two write different fields.
    BalanceMomentum();
    SetSteps(run, 0.01, 0.05, 15);
    SelectAdaptiveMethod();
}

void DataPlanets::InitSolaire(RunState& run)
{
    xInit = {5.46, 0, 1.02, 0, 0, 0,
             0, 0.47, 0, 0.98, 0, 0};
    SetBodies(0.02, 3e-06, 1, 0.4, 0.2, 1);
    BalanceMomentum();
    SetSteps(run, 0.01, 0.05, 30);
    SelectAdaptiveMethod();
}

void DataPlanets::InitLagrange() { InitLagrange(runState()); }
void DataPlanets::InitChenciner() { InitChenciner(runState()); }
void DataPlanets::InitCriss() { InitCriss(runState()); }
void DataPlanets::InitPythagore() { InitPythagore(runState()); }
void DataPlanets::InitSolaire() { InitSolaire(runState()); }
