#pragma once

#include "engine/StateVector.h"

#include <cstdint>
#include <string>
#include <vector>

struct RunState;

// Calculation settings and the initial conditions of the three bodies: what
// a preset or a conditions file fills, what the conditions dialog changes and
// what a conditions file stores. One shared instance, dataPlanets().
struct DataPlanets {
    StateArray xInit{};               // initial state, state-vector layout
    BodyArray Masse{};                // masses in solar masses, entries 0-2
    BodyArray Radius{};               // picture size factors, entries 0-2
    double PasInitial = 0.0;          // initial integration step
    double PasMax = 0.0;              // largest step the adaptive method proposes
    double SkyWidth = 0.0;            // width of the shown sky in astronomical units
    std::int32_t MethodeDeCalcul = 0; // 0 fixed step, 1 adaptive step
    double ErrorRelativ = 1e-07;      // error bound of the adaptive step
    std::vector<double> yScale;       // per-entry scales of the adaptive error measure
    std::int32_t ConditionsID = 0;    // kind of the current conditions
    std::string ConditionsStr;        // title of the current conditions
    std::int32_t ParametersID = 0;    // kept for conditions files only

    // The five built-in configurations. Each also copies the initial step
    // into the run state's current step.
    void InitLagrange(RunState& run);
    void InitChenciner(RunState& run);
    void InitCriss(RunState& run);
    void InitPythagore(RunState& run);
    void InitSolaire(RunState& run);

    // The same, writing the shared run state.
    void InitLagrange();
    void InitChenciner();
    void InitCriss();
    void InitPythagore();
    void InitSolaire();

private:
    void SetBodies(double m0, double m1, double m2, double r0, double r1, double r2);
    void SetSteps(RunState& run, double pasInitial, double pasMax, double skyWidth);
    void BalanceMomentum();
    void SelectAdaptiveMethod();
};

// Conditions identifiers.
inline constexpr std::int32_t kConditionsLagrange = 0;
inline constexpr std::int32_t kConditionsChenciner = 1;
inline constexpr std::int32_t kConditionsArbitrary = 2;
inline constexpr std::int32_t kConditionsPythagore = 3;
inline constexpr std::int32_t kConditionsCriss = 4;
inline constexpr std::int32_t kConditionsSolaire = 5;

DataPlanets& dataPlanets();
