/*
 * Checks App::DoGo against the shell fixture's fake window. During a run with the timer going, it
 * changes nothing. Otherwise it waits out DelayToStart, held within zero to twenty seconds, before
 * the timer starts.
 */
#include "ShellFixture.h"

#include <climits>

TEST_F(ShellTest, GoWhileTheRunIsGoingChangesNothing)
{
    window.RunMode = 1;
    window.Steps = 42;
    window.Bodies = 3;
    window.Timer = window.MayGo = true;
    window.TimeVisible = false; // hidden by the user during the run
    for (int i = 0; i < 3; ++i)
        window.Body[i].LastPos.Set(100 + i, 200 + i);
    // With a delay of 2, a DoGo that started again would record waits, so an empty list shows it
    // did not.
    App::instance().DelayToStart = 2;

    App::instance().DoGo();

    EXPECT_TRUE(waits.empty());
    EXPECT_TRUE(window.Timer);
    EXPECT_TRUE(window.MayGo);
    EXPECT_FALSE(window.TimeVisible);
    EXPECT_TRUE(window.TimeLine.isEmpty());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(window.Body[i].LastPos.x, 100 + i);
        EXPECT_EQ(window.Body[i].LastPos.y, 200 + i);
        EXPECT_FALSE(window.Body[i].Shown);
    }
}

TEST_F(ShellTest, StartDelayIsTakenWithinZeroToTwentySeconds)
{
    const struct {
        std::int32_t delay;
        std::int32_t ticks;
    } cases[] = {
        {INT_MAX, 20 * 60}, {21, 20 * 60}, {20, 20 * 60}, {-1, 0}, {INT_MIN, 0},
    };
    for (const auto& c : cases) {
        // Stops the program left going by the previous case.
        App::instance().StopIt();
        ticks = 0;
        waits.clear();
        App::instance().DelayToStart = c.delay;
        // A wait that never ends would keep the test here: a hundred waits
        // are far more than any bounded delay needs.
        onWait = [this] {
            if (waits.size() > 100)
                App::instance().StopIt();
        };
        App::instance().DoGo();
        EXPECT_TRUE(window.Timer) << c.delay;
        EXPECT_GE(ticks, c.ticks) << c.delay;
        // Up to two ticks past the exact count are accepted.
        EXPECT_LE(ticks, c.ticks + 2) << c.delay;
    }
}
