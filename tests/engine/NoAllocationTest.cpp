#include "engine/DataPlanets.h"
#include "engine/RungeMod.h"
#include "engine/RunState.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counts every allocation made through the global operator new while
// counting is on, so a test can show that a step allocates nothing.
namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
} // namespace

void* operator new(std::size_t size)
{
    if (g_counting.load())
        ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(EngineStep, AllocatesNothing)
{
    DataPlanets data;
    RunState run;
    data.InitPythagore(run);
    RungeMod state;
    state.InitRunge();
    std::copy(data.xInit.begin(), data.xInit.end(), state.yn.begin());

    g_allocations = 0;
    g_counting = true;
    RungeMod::RungeKutta(0.0, stateOf(state.yn), stateOf(state.ym), state.xm, run.Pas, data.Masse);
    const AdaptOutcome outcome = RungeMod::RungeAdapt(0.0, stateOf(state.yn), stateOf(state.ym),
        state.xm, run.Pas, state.pasDone, state.NextStep, data.PasMax, data.ErrorRelativ,
        stateOf(data.yScale), data.Masse);
    g_counting = false;

    EXPECT_TRUE(outcome.accepted());
    EXPECT_EQ(g_allocations.load(), 0);
}

} // namespace
