#include "engine/DataPlanets.h"
#include "engine/RungeMod.h"
#include "engine/RunState.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/CountingNew.h"

namespace {

TEST(EngineStep, AllocatesNothing)
{
    DataPlanets data;
    RunState run;
    data.InitPythagore(run);
    RungeMod state;
    state.InitRunge();
    std::copy(data.xInit.begin(), data.xInit.end(), state.yn.begin());

    const long before = counting_new::allocations.load();
    RungeMod::RungeKutta(0.0, stateOf(state.yn), stateOf(state.ym), state.xm, run.Pas, data.Masse);
    const AdaptOutcome outcome = RungeMod::RungeAdapt(0.0, stateOf(state.yn), stateOf(state.ym),
        state.xm, run.Pas, state.pasDone, state.NextStep, data.PasMax, data.ErrorRelativ,
        stateOf(data.yScale), data.Masse);
    const long during = counting_new::allocations.load() - before;

    EXPECT_TRUE(outcome.accepted());
    EXPECT_EQ(during, 0);
}

// The zero above means something only if the counter sees every kind of
// allocation a step could make.
TEST(AllocationCounter, CountsNewMallocAndRealloc)
{
    // Kept through a volatile pointer so the compiler cannot leave them out.
    double* volatile number = nullptr;
    long before = counting_new::allocations.load();
    number = new double(1.0);
    EXPECT_EQ(counting_new::allocations.load() - before, 1);
    delete number;
#if ORBIVELLE_COUNTS_MALLOC
    void* volatile block = nullptr;
    before = counting_new::allocations.load();
    block = std::malloc(64);
    block = std::realloc(block, 4096);
    std::free(block);
    EXPECT_EQ(counting_new::allocations.load() - before, 2);
#endif
}

} // namespace
