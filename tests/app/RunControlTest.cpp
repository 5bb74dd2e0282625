/*
 * Exercises DoGo and StopIt against the ShellTest fixture's recording main window. The tests cover
 * the Timer and MayGo gates and the start delay counted on the fixture's tick counter, where each
 * wait is logged in waits and runs onWait. They also cover body positions kept on Stop and
 * restored on the next Go, and the time line written when a run starts.
 */
#include "ShellFixture.h"

#include <QLocale>

#include <climits>

TEST_F(ShellTest, GoWithoutDelayOpensBothGatesAtOnce)
{
    // Without a delay no wait is logged, and both gates open within the same call.
    App::instance().DoGo();
    EXPECT_TRUE(window.Timer);
    EXPECT_TRUE(window.MayGo);
    EXPECT_TRUE(waits.empty());
}

TEST_F(ShellTest, GoWaitsAtLeastTheDelayInTicks)
{
    // A delay of 3 must last at least 180 ticks, 60 for each unit of DelayToStart. ticks is read
    // once DoGo has returned with the gates open.
    App::instance().DelayToStart = 3;
    std::int32_t ticksWhenOpened = -1;
    App::instance().DoGo();
    if (window.Timer)
        ticksWhenOpened = ticks;
    EXPECT_FALSE(waits.empty());
    EXPECT_GE(ticksWhenOpened, 180);
    EXPECT_TRUE(window.MayGo);
}

TEST_F(ShellTest, GoGatesStayClosedDuringTheWait)
{
    App::instance().DelayToStart = 2;
    bool openDuringWait = false;
    // onWait runs during the wait, and the OR keeps any moment at which a gate was open.
    onWait = [&] { openDuringWait = openDuringWait || window.Timer || window.MayGo; };
    App::instance().DoGo();
    EXPECT_FALSE(openDuringWait);
    EXPECT_TRUE(window.Timer);
}

TEST_F(ShellTest, GoWaitSurvivesTheTickCounterWrapping)
{
    App::instance().DelayToStart = 1;
    // Starting 10 ticks below INT_MAX makes the 60-tick wait cross into negative values.
    ticks = INT_MAX - 10;
    App::instance().DoGo();
    EXPECT_TRUE(window.Timer);
    // Elapsed across the wrap: from INT_MAX - 10 to ticks.
    const auto elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks)
                                                   - static_cast<std::uint32_t>(INT_MAX - 10));
    // For example, if ticks ends at INT_MIN + 49, the unsigned difference is exactly 60; the bound
    // of 200 catches a wait far longer than the delay.
    EXPECT_GE(elapsed, 60);
    EXPECT_LT(elapsed, 200);
}

TEST_F(ShellTest, StopDuringTheWaitCancelsTheGo)
{
    App::instance().DelayToStart = 5;
    // Stopping during the first wait logs exactly one wait, and neither gate opens afterwards.
    onWait = [] { App::instance().StopIt(); };
    App::instance().DoGo();
    EXPECT_EQ(waits.size(), 1u);
    EXPECT_FALSE(window.Timer);
    EXPECT_FALSE(window.MayGo);
}

TEST_F(ShellTest, StopClosesTheGatesAndKeepsEachBodysLastPosition)
{
    window.Timer = window.MayGo = true;
    window.Bodies = 3;
    // StopIt must copy each body's LastPos into its SavePos.
    for (int i = 0; i < 3; ++i)
        window.Body[i].LastPos.Set(10 * i, 20 * i);
    App::instance().StopIt();
    EXPECT_FALSE(window.Timer);
    EXPECT_FALSE(window.MayGo);
    EXPECT_TRUE(window.Calls.contains("KillStep"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(window.Body[i].SavePos.x, 10 * i);
        EXPECT_EQ(window.Body[i].SavePos.y, 20 * i);
    }
}

TEST_F(ShellTest, GoAfterStopRestoresTheKeptPositionsSoTrailsContinue)
{
    window.RunMode = 1;
    window.Steps = 42;
    window.Bodies = 3;
    for (int i = 0; i < 3; ++i)
        window.Body[i].LastPos.Set(100 + i, 200 + i);
    App::instance().StopIt();
    // Something moves the drawing start points while stopped.
    for (int i = 0; i < 3; ++i)
        window.Body[i].LastPos.Set(-5, -5);
    // Since Steps is 42, DoGo puts each SavePos back over the -5 values and marks every body
    // Shown.
    App::instance().DoGo();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(window.Body[i].LastPos.x, 100 + i);
        EXPECT_EQ(window.Body[i].LastPos.y, 200 + i);
        EXPECT_TRUE(window.Body[i].Shown);
    }
}

TEST_F(ShellTest, GoBeforeAnyStepRestoresNothing)
{
    window.RunMode = 1;
    window.Steps = 0;
    window.Bodies = 3;
    window.Body[0].LastPos.Set(7, 8);
    // With Steps at 0, DoGo restores nothing: LastPos keeps 7, 8 and the body stays unshown.
    App::instance().DoGo();
    EXPECT_EQ(window.Body[0].LastPos.x, 7);
    EXPECT_FALSE(window.Body[0].Shown);
}

TEST_F(ShellTest, GoInARunShowsTheTimeWindowWithTheSingularYear)
{
    window.RunMode = 1;
    window.RunTime = 0.0;
    App::instance().DoGo();
    EXPECT_TRUE(window.TimeVisible);
    // RunTime 0 is written with three integer digits, two decimals and the singular year.
    EXPECT_EQ(window.TimeLine, QStringLiteral("T = 000.00 year"));
}

TEST_F(ShellTest, GoWritesTheTimeInTheUsersNumberFormatLikeTheSteps)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    window.RunMode = 1;
    window.RunTime = 3.25;
    App::instance().DoGo();
    // The default locale is put back right after DoGo, so later tests format with it.
    QLocale::setDefault(before);
    EXPECT_EQ(window.TimeLine, QStringLiteral("T = 003,25 year"));
}

TEST_F(ShellTest, GoInTheIntroductionLeavesTheTimeWindowAlone)
{
    window.RunMode = 0;
    // RunMode 0 leaves the time line empty and its window hidden.
    App::instance().DoGo();
    EXPECT_FALSE(window.TimeVisible);
    EXPECT_TRUE(window.TimeLine.isEmpty());
}
