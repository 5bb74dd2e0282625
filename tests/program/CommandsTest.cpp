/*
 * Tests that each preset menu item sets up the same conditions its DataPlanets routine gives on
 * its own, and that the run commands change the window as they are given. In each test the rows
 * run in order in one program, so each row's expectations rest on the state the earlier commands
 * left.
 */
#include "ProgramFixture.h"

#include "i18n/RadudBasic.h"

#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace {

using PresetRoutine = void (DataPlanets::*)(RunState&);

// The conditions a preset routine gives, worked out apart from any window.
DataPlanets PresetConditions(PresetRoutine preset)
{
    // A fresh DataPlanets and RunState, so the expected conditions come from the routine alone and
    // not from whatever the program holds.
    DataPlanets data;
    RunState run;
    (data.*preset)(run);
    return data;
}

TEST_F(ProgramTest, EachPresetItemSetsUpItsOwnPreset)
{
    const InterfaceTexts& texts = radud().texts();
    const struct {
        const char* command;
        PresetRoutine preset;
        QString title;
    } rows[] = {
        {"CILagrangeMenu", &DataPlanets::InitLagrange, texts.LagrangeConditions},
        {"CIChencinerMenu", &DataPlanets::InitChenciner, texts.ChencinerConditions},
        {"CICrissMenu", &DataPlanets::InitCriss, texts.CrissCrossConditions},
        {"PythagoreMenu", &DataPlanets::InitPythagore, texts.PythagoreConditions},
        {"SolaireMenu", &DataPlanets::InitSolaire, texts.SolarConditions},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        Command(row.command);
        // Worked out after the command, so each row is checked against its own preset and not
        // against the previous row's.
        const DataPlanets expected = PresetConditions(row.preset);

        EXPECT_EQ(window().Run.Mode, 1);
        EXPECT_EQ(window().Run.Index, 0);
        EXPECT_EQ(CompteurWin::instance().LabelCondition()->text(), row.title);
        ASSERT_EQ(window().Planet.size(), 3u);
        // Body i's position is xInit[2 * i] and xInit[2 * i + 1]: body 1, for example, is at
        // xInit[2], xInit[3], turned into a pixel by the sky width.
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(window().Planet[i].PixShape->isVisible()) << "body " << i;
            EXPECT_TRUE(Near(SpriteCentre(i), ExpectedPixel(expected.xInit[2 * i],
                                                            expected.xInit[2 * i + 1],
                                                            expected.SkyWidth)))
                << "body " << i;
        }
        // The run's commands are offered; the run waits for Go.
        EXPECT_TRUE(Item("ToolMenu")->isVisible());
        EXPECT_TRUE(Item("ShowHideTimeMenu")->isEnabled());
        EXPECT_FALSE(window().Timer1()->isActive());
    }
}

TEST_F(ProgramTest, RunCommandsShowInTheWindow)
{
    // The rows depend on their order: Stop needs Go before it, and the two ShowHideTimeMenu rows
    // toggle the time window off and back on.
    const struct {
        const char* command;
        std::function<void()> expect;
    } rows[] = {
        {"PythagoreMenu",
         [this] {
             EXPECT_EQ(window().Run.Mode, 1);
             EXPECT_FALSE(CompteurWin::instance().isVisible());
         }},
        {"ToolGo",
         [this] {
             EXPECT_TRUE(window().Timer1()->isActive());
             EXPECT_TRUE(CompteurWin::instance().isVisible());
             EXPECT_EQ(CompteurWin::instance().EFTime()->text(), "T = 000.00 year");
             // Go starts from index 0, so three steps leave Index at 3.
             Steps(3);
             EXPECT_EQ(window().Run.Index, 3);
             EXPECT_GT(window().Run.Time, 0.0);
         }},
        {"ShowHideTimeMenu",
         [] { EXPECT_FALSE(CompteurWin::instance().isVisible()); }},
        {"ShowHideTimeMenu",
         [] { EXPECT_TRUE(CompteurWin::instance().isVisible()); }},
        {"ToolStop",
         [this] {
             EXPECT_FALSE(window().Timer1()->isActive());
             const int index = window().Run.Index;
             // The timer's action is called by hand, which shows the stopped run refuses a step
             // and does not merely lack a running timer.
             window().Timer1_Action();
             EXPECT_EQ(window().Run.Index, index) << "a stopped run took a step";
         }},
        {"IntroMenu",
         [this] {
             // Intro leaves the run's mode with the timer running again, while the run's menu is
             // hidden and the time window's item is disabled.
             EXPECT_EQ(window().Run.Mode, 0);
             EXPECT_TRUE(window().Timer1()->isActive());
             EXPECT_FALSE(Item("ToolMenu")->isVisible());
             EXPECT_FALSE(Item("ShowHideTimeMenu")->isEnabled());
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        Command(row.command);
        row.expect();
    }
}

} // namespace
