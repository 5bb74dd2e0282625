// One fixed Runge-Kutta step and one accepted adaptive step from each
// preset's initial conditions, with a count of heap allocations per step.

#include "engine/DataPlanets.h"
#include "engine/RungeMod.h"
#include "engine/RunState.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
} // namespace

void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using PresetRoutine = void (DataPlanets::*)(RunState&);

const PresetRoutine kPresets[] = {
    &DataPlanets::InitLagrange, &DataPlanets::InitChenciner, &DataPlanets::InitCriss,
    &DataPlanets::InitPythagore, &DataPlanets::InitSolaire,
};
const char* const kPresetNames[] = {"Lagrange", "Chenciner", "Criss", "Pythagore", "Solaire"};

void SetUpPreset(benchmark::State& state, DataPlanets& data, RunState& run)
{
    (data.*kPresets[state.range(0)])(run);
    state.SetLabel(kPresetNames[state.range(0)]);
}

void FixedStep(benchmark::State& state)
{
    DataPlanets data;
    RunState run;
    SetUpPreset(state, data, run);
    StateArray out{};
    double xout = 0.0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        RungeMod::RungeKutta(0.0, data.xInit, out, xout, run.Pas, data.Masse);
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(xout);
    }
    state.counters["allocs/step"] = benchmark::Counter(
        double(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void AdaptiveStep(benchmark::State& state)
{
    DataPlanets data;
    RunState run;
    SetUpPreset(state, data, run);
    StateArray out{};
    double xout = 0.0;
    double hdid = 0.0;
    double hnext = 0.0;
    int trials = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        const AdaptOutcome outcome = RungeMod::RungeAdapt(0.0, data.xInit, out, xout, run.Pas, hdid,
            hnext, data.PasMax, data.ErrorRelativ, stateOf(data.yScale), data.Masse);
        trials = outcome.trials;
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(hnext);
    }
    state.counters["allocs/step"] = benchmark::Counter(
        double(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
    state.counters["trials"] = trials;
}

BENCHMARK(FixedStep)->DenseRange(0, 4);
BENCHMARK(AdaptiveStep)->DenseRange(0, 4);

} // namespace

BENCHMARK_MAIN();
