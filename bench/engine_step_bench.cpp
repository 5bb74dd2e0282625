// One fixed Runge-Kutta step and one accepted adaptive step from each
// preset's initial conditions, with a count of heap allocations per step.

#include "engine/DataPlanets.h"
#include "engine/RungeMod.h"
#include "engine/RunState.h"

#include <benchmark/benchmark.h>

#include "../tests/engine/CountingNew.h"

namespace {

using PresetRoutine = void (DataPlanets::*)(RunState&);

// One entry per preset routine, indexed by the benchmark argument; kPresetNames below must keep
// the same order so each label names the preset that actually ran.
const PresetRoutine kPresets[] = {
    &DataPlanets::InitLagrange, &DataPlanets::InitChenciner, &DataPlanets::InitCriss,
    &DataPlanets::InitPythagore, &DataPlanets::InitSolaire,
};
const char* const kPresetNames[] = {"Lagrange", "Chenciner", "Criss", "Pythagore", "Solaire"};

// Sets up one preset's data and run state for one benchmark run. The allocation count is read only
// after the preset is set up, so the setup's own allocations do not count toward allocs/step.
struct PresetBench {
    DataPlanets data;
    RunState run;
    StateArray out{};
    double xout = 0.0;
    long allocationsBefore = 0;

    explicit PresetBench(benchmark::State& state)
    {
        (data.*kPresets[state.range(0)])(run);
        state.SetLabel(kPresetNames[state.range(0)]);
        allocationsBefore = counting_new::allocations.load();
    }

    void ReportAllocations(benchmark::State& state) const
    {
        // kAvgIterations divides the difference by the iteration count: 3000 allocations over 1000
        // iterations reports 3 per step.
        state.counters["allocs/step"] = benchmark::Counter(
            double(counting_new::allocations.load() - allocationsBefore),
            benchmark::Counter::kAvgIterations);
    }
};

void FixedStep(benchmark::State& state)
{
    PresetBench b(state);
    for (auto _ : state) {
        // Each iteration steps from the same xInit at x = 0 with the preset's Pas, and out is
        // never fed back, so every iteration times the same single step.
        RungeMod::RungeKutta(0.0, b.data.xInit, b.out, b.xout, b.run.Pas, b.data.Masse);
        benchmark::DoNotOptimize(b.out);
        benchmark::DoNotOptimize(b.xout);
    }
    b.ReportAllocations(state);
}

void AdaptiveStep(benchmark::State& state)
{
    PresetBench b(state);
    double hdid = 0.0;
    double hnext = 0.0;
    int trials = 0;
    for (auto _ : state) {
        // The inputs are the same every iteration: the step tried is always run.Pas, and hnext is
        // not fed into the next call.
        const AdaptOutcome outcome = RungeMod::RungeAdapt(0.0, b.data.xInit, b.out, b.xout,
            b.run.Pas, hdid, hnext, b.data.PasMax, b.data.ErrorRelativ, stateOf(b.data.yScale),
            b.data.Masse);
        trials = outcome.trials;
        benchmark::DoNotOptimize(b.out);
        benchmark::DoNotOptimize(hnext);
    }
    b.ReportAllocations(state);
    // Only the last iteration's trial count is reported; with unchanged inputs, each iteration
    // starts from the same state.
    state.counters["trials"] = trials;
}

// Arguments 0 to 4, one per entry of kPresets.
BENCHMARK(FixedStep)->DenseRange(0, 4);
BENCHMARK(AdaptiveStep)->DenseRange(0, 4);

} // namespace

BENCHMARK_MAIN();
