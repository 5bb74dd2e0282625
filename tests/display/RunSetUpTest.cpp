/*
 * Checks how a run is set up from the main window. InitCalcul and SetInitialsConditions turn
 * DataPlanets' sky width and initial state into a sky rectangle, pixel positions and the Runge
 * state. Each preset command fills in its conditions, asks the conditions dialog through
 * CIModifDlg::ShowModalHook and resets the run. LaunchPlanets and StartFromFile launch conditions
 * read from a file. RunModelFixture records the dialog, the menu signals and the boxes, so the
 * tests can check the order of these steps and what a cancelled dialog or an unread file leaves
 * unchanged.
 */
#include "RunModelFixture.h"

#include "display/BundlePictures.h"

namespace {

using RunSetUp = RunModelFixture;

// A sky 20 units wide on the 800 x 600 surface, three bodies of radius 1.
void SkyOfTwenty()
{
    DataPlanets& data = dataPlanets();
    data.SkyWidth = 20.0;
    data.Radius = {1.0, 1.0, 1.0};
    // Positions come first: body 0 at (1, 1), body 1 at (-2, 0.5), body 2 at (0, -3); entries 8
    // and 9 give body 1's velocity (0.3, 0.4).
    data.xInit = {1, 1, -2, 0.5, 0, -3, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
}

TEST_F(RunSetUp, SkyScaleAndBodiesFromTheInitialState)
{
    SkyOfTwenty();
    mw->InitCalcul();
    mw->SetInitialsConditions();
    ASSERT_EQ(mw->Win()->size(), QSize(800, 600));
    // 800 pixels across 20 units gives 40 pixels per unit, so the 600-pixel height spans 15 units,
    // from -7.5 to 7.5.
    EXPECT_EQ(mw->SkyTDblRect->xMin, -10.0);
    EXPECT_EQ(mw->SkyTDblRect->xMax, 10.0);
    EXPECT_EQ(mw->SkyTDblRect->yMin, -7.5);
    EXPECT_EQ(mw->SkyTDblRect->yMax, 7.5);
    // 40 pixels per unit, origin at (400, 300), y upwards.
    EXPECT_EQ(mw->Planet[0].Pos, TPt(440, 260));
    // x = 400 + 40 × -2 = 320 and y = 300 - 40 × 0.5 = 280.
    EXPECT_EQ(mw->Planet[1].Pos, TPt(320, 280));
    EXPECT_EQ(mw->Planet[2].Pos, TPt(400, 420));
    EXPECT_EQ(mw->Planet[1].VVit, TPtDbl(0.3, 0.4));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(mw->Planet[i].LastPos, mw->Planet[i].Pos);
        EXPECT_EQ(mw->Run.PosInit[i], mw->Planet[i].Pos);
        EXPECT_EQ(mw->Run.PPosInit[i], mw->Planet[i].PPos);
    }
    // The Runge state starts as the initial state, value for value.
    for (std::size_t k = 0; k < 12; ++k)
        EXPECT_EQ(rungeMod().yn[k], dataPlanets().xInit[k]);
    // The start positions are copies.
    mw->Planet[0].Pos.Set(1, 1);
    EXPECT_EQ(mw->Run.PosInit[0], TPt(440, 260));
}

TEST_F(RunSetUp, ResetsTheRunAndItsFlags)
{
    SkyOfTwenty();
    mw->InitIndroduction();
    // Stale values from an earlier run, which the set-up must reset.
    mw->Run.Time = 3.0;
    mw->Run.Index = 7;
    mw->Run.MotionIsPeriodic = mw->Run.MotionOutside = mw->Run.AlreadyPosted = mw->Run.Abort = true;
    timeWindow().LabelPeriode()->setText("old");
    mw->InitCalcul();
    mw->SetInitialsConditions();
    EXPECT_EQ(mw->Run.Mode, 1);
    EXPECT_EQ(mw->Run.SkyZoom, 1.0);
    EXPECT_EQ(mw->Planet.size(), 3u);
    EXPECT_EQ(mw->Run.Index, 0);
    EXPECT_EQ(mw->Run.Time, 0.0);
    EXPECT_TRUE(runMenusShown);
    EXPECT_FALSE(mw->Run.MotionIsPeriodic || mw->Run.MotionOutside || mw->Run.AlreadyPosted || mw->Run.Abort);
    EXPECT_EQ(timeWindow().LabelPeriodic()->text(), "Looking for a periodic motion");
    EXPECT_TRUE(timeWindow().LabelPeriode()->text().isEmpty());
    EXPECT_TRUE(timeWindow().LabelPas()->text().isEmpty());
    EXPECT_TRUE(timeWindow().LabelCondition()->text().isEmpty());
    // The default styles: magenta, yellow, cyan, visible, pen 1; 64-pixel bodies.
    const QColor colours[] = {QColor(255, 0, 255), QColor(255, 255, 0), QColor(0, 255, 255)};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(mw->Planet[i].Traj.AColor, colours[i]);
        EXPECT_TRUE(mw->Planet[i].Traj.Visible);
        EXPECT_EQ(mw->Planet[i].Traj.PenSize, 1);
        EXPECT_EQ(mw->Planet[i].Size, 64);
    }
}

// One preset command: the MW member to call, the ConditionsID it sets and the InterfaceTexts
// member holding its title.
struct PresetCase {
    const char* name;
    void (MW::*start)();
    std::int32_t id;
    QString InterfaceTexts::*title;
    bool dialogFirst;      // the dialog comes before the flag and the menus
    bool changedAfterOk;   // the save item shows after OK
};

class PresetCommand : public RunModelFixture, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(PresetCommand, SetsItsConditionsUpAndAsksForTheCalculationConditions)
{
    const PresetCase& c = GetParam();
    mw->InitIndroduction();
    calls.clear();
    (mw.get()->*c.start)();
    const QString title = radud().texts().*c.title;
    EXPECT_EQ(dataPlanets().ConditionsID, c.id);
    EXPECT_EQ(dataPlanets().ConditionsStr, title.toStdString());
    EXPECT_EQ(timeWindow().LabelCondition()->text(), title);
    EXPECT_TRUE(timeWindow().STMousePos()->text().isEmpty());
    EXPECT_EQ(dialogShown, 1);
    // Lagrange shows the dialog before the first menus signal; the other presets emit one menus
    // signal before it.
    const std::vector<std::string> order = c.dialogFirst
        ? std::vector<std::string>{"dialog", "menus", "menus", "menus"}
        : std::vector<std::string>{"menus", "dialog", "menus", "menus"};
    EXPECT_EQ(calls, order);
    EXPECT_EQ(radud().CalculConditionsHaveChanged, c.changedAfterOk);
    EXPECT_EQ(mw->Run.Mode, 1);
    EXPECT_EQ(mw->Run.Index, 0);
    EXPECT_EQ(mw->Run.Time, 0.0);
    EXPECT_EQ(mw->Planet.size(), 3u);
    // A fresh run shows time zero, with the singular unit.
    EXPECT_EQ(timeWindow().EFTime()->text(), "T = 000.00 year");
    // Design heights: time 25, lines 20.
    EXPECT_EQ(timeWindow().EFTime()->y(), 15);
    EXPECT_EQ(timeWindow().LabelPeriodic()->y(), 45);
    EXPECT_EQ(timeWindow().LabelPas()->y(), 65);
    EXPECT_EQ(timeWindow().LabelCondition()->y(), 85);
    EXPECT_EQ(timeWindow().STMousePos()->y(), 105);
    EXPECT_EQ(timeWindow().height(), 145);
    // The sprites are placed and shown.
    for (const TPlanet& body : mw->Planet)
        EXPECT_TRUE(body.PixShape->isVisible());
}

TEST_P(PresetCommand, CancelLeavesTheConditionsUnchangedAndUnmarked)
{
    const PresetCase& c = GetParam();
    // A cancelled dialog whose values must not be copied back.
    answerDialog = [](CIModifDlg& dialog) {
        dialog.IsOk = false;
        dialog.SkyWidth = 999;
    };
    (mw.get()->*c.start)();
    EXPECT_FALSE(radud().CalculConditionsHaveChanged);
    EXPECT_NE(dataPlanets().SkyWidth, 999);
    // The calculation method and the step stay as the data had them: method 1 and the initial
    // step.
    EXPECT_EQ(dataPlanets().MethodeDeCalcul, 1);
    EXPECT_EQ(mw->Run.Pas, dataPlanets().PasInitial);
}

// After a run has gone on for a while, the conditions dialog of a preset
// opens over a time window that names the preset and shows its own time.
TEST_P(PresetCommand, ShowsItsOwnTimeBesideItsNameWhileTheDialogIsOpen)
{
    const PresetCase& c = GetParam();
    answerDialog = FixedStepOfHundredth;
    mw->StartPythagore();
    Go();
    // 300 steps of 0.01 give the 3.00 years checked below, after ShowHeldStep.
    Ticks(300);
    mw->ShowHeldStep();
    ASSERT_EQ(timeWindow().EFTime()->text(), "T = 003.00 years");
    mw->Timer1()->stop();
    QString timeShown;
    QString titleShown;
    // Reads the time window while the dialog is open.
    answerDialog = [&](CIModifDlg&) {
        timeShown = timeWindow().EFTime()->text();
        titleShown = timeWindow().LabelCondition()->text();
    };
    (mw.get()->*c.start)();
    EXPECT_EQ(titleShown, radud().texts().*c.title);
    // The preset's own fresh time, not the 3.00 years of the run before.
    EXPECT_EQ(timeShown, "T = 000.00 year");
}

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Presets, PresetCommand,
    ::testing::Values(
        PresetCase{"Lagrange", &MW::StartLagrange, 0, &InterfaceTexts::LagrangeConditions, true, false},
        PresetCase{"Chenciner", &MW::StartChenciner, 1, &InterfaceTexts::ChencinerConditions, false, true},
        PresetCase{"Pythagore", &MW::StartPythagore, 3, &InterfaceTexts::PythagoreConditions, false, true},
        PresetCase{"Criss", &MW::StartCriss, 4, &InterfaceTexts::CrissCrossConditions, false, true},
        PresetCase{"Solaire", &MW::StartSolaire, 5, &InterfaceTexts::SolarConditions, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunSetUp, PresetTitleFollowsTheCurrentLanguage)
{
    radud().Langage = 1;
    radud().SetLangage();
    mw->StartLagrange();
    EXPECT_EQ(timeWindow().LabelCondition()->text(), radud().texts().LagrangeConditions);
    // A language other than 0 gives a title other than the English one.
    EXPECT_NE(radud().texts().LagrangeConditions, "(Lagrange Conditions)");
    // Puts English back.
    radud().Langage = 0;
    radud().SetLangage();
}

// What the conditions-file reader leaves behind: the file's settings and
// its pen widths and visibility on the bodies shown now.
void FileWasRead(MW& w)
{
    DataPlanets& data = dataPlanets();
    data.InitCriss(w.Run);
    data.ConditionsID = 4;
    data.ConditionsStr = "from the file";
    data.MethodeDeCalcul = 1;
    data.yScale = {2.0};
    // The file name the time window shows once the file is launched.
    App::instance().CondFileName = "Inits(1-2-25)";
    w.Planet[0].Traj.Set(QColor(1, 2, 3), false, 3);
    w.Planet[1].Traj.Set(QColor(4, 5, 6), true, 2);
}

TEST_F(RunSetUp, LaunchedConditionsAreArbitraryAndKeepPensAndVisibility)
{
    mw->StartLagrange();
    FileWasRead(*mw);
    answerDialog = [](CIModifDlg& dialog) { dialog.IsOk = false; };
    // Launching file conditions marks them arbitrary and changed even though the dialog is
    // cancelled. With method 1 the error scales go back to twelve ones, and the default colours
    // return while the file's pens and visibility stay.
    mw->LaunchPlanets(true);
    EXPECT_EQ(dataPlanets().ConditionsID, kConditionsArbitrary);
    EXPECT_EQ(dataPlanets().ConditionsStr, radud().texts().ArbitraryConditions.toStdString());
    EXPECT_EQ(timeWindow().LabelCondition()->text(), "Inits(1-2-25)");
    EXPECT_TRUE(radud().CalculConditionsHaveChanged);
    EXPECT_EQ(dataPlanets().yScale, std::vector<double>(12, 1.0));
    EXPECT_EQ(mw->Planet[0].Traj.AColor, QColor(255, 0, 255));
    EXPECT_EQ(mw->Planet[0].Traj.PenSize, 3);
    EXPECT_FALSE(mw->Planet[0].Traj.Visible);
    EXPECT_EQ(mw->Planet[1].Traj.PenSize, 2);
    // The reader left body 2 alone, so it keeps the default pen.
    EXPECT_EQ(mw->Planet[2].Traj.PenSize, 1);
    EXPECT_EQ(mw->Run.Index, 0);
    EXPECT_EQ(rungeMod().yn[0], dataPlanets().xInit[0]);
}

TEST_F(RunSetUp, FixedStepFileKeepsItsErrorScales)
{
    mw->StartLagrange();
    FileWasRead(*mw);
    dataPlanets().MethodeDeCalcul = 0;
    mw->LaunchPlanets(true);
    // With method 0 the file's error scales are kept as they are.
    EXPECT_EQ(dataPlanets().yScale, std::vector<double>{2.0});
}

TEST_F(RunSetUp, UnreadFileChangesNothing)
{
    mw->StartChenciner();
    Go();
    Ticks(3);
    mw->Timer1()->stop();
    mw->Run.TimerMayGo = false;
    int asked = 0;
    ReadFileWith([&] {
        ++asked;
        return false;
    });
    dialogShown = 0;
    // The reader answers false: no dialog is shown, the run stays at step 3 with its Chenciner
    // conditions, and the timer stays stopped.
    mw->StartFromFile();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialogShown, 0);
    EXPECT_EQ(mw->Run.Index, 3);
    EXPECT_EQ(dataPlanets().ConditionsID, kConditionsChenciner);
    EXPECT_FALSE(mw->Timer1()->isActive());
}

TEST_F(RunSetUp, FileReadByTheHookIsLaunched)
{
    mw->StartLagrange();
    // The reader fills the data as a file would and reports success, so the file is launched.
    ReadFileWith([this] {
        FileWasRead(*mw);
        return true;
    });
    mw->StartFromFile();
    EXPECT_EQ(dataPlanets().ConditionsID, kConditionsArbitrary);
    EXPECT_EQ(timeWindow().LabelCondition()->text(), "Inits(1-2-25)");
}

} // namespace
