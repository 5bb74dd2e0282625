#include "engine/DataPlanets.h"
#include "engine/RungeMod.h"
#include "engine/RunState.h"

#include <gtest/gtest.h>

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

} // namespace
