/*
 * Tests the preferences dialog, the body editor and quitting, driving App against the shell
 * fixture's fake window. PrefsDlg::ShowModalHook and CIWinDlg::ShowModalHook take the place of the
 * modal dialogs. Each hook sees the dialog as App filled it, edits it and sets Ok or IsOk, and App
 * then applies only an accepted answer. DialogHooks clears both hooks when it leaves scope, so
 * none carries into another test. Quitting is checked by comparing the modification times of every
 * file under HOME before and after.
 */
#include "ShellFixture.h"

#include "dialogs/CIWinDlg.h"
#include "settings/PrefsDlg.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QMap>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <limits>

namespace {

struct DialogHooks {
    ~DialogHooks()
    {
        PrefsDlg::ShowModalHook = nullptr;
        CIWinDlg::ShowModalHook = nullptr;
    }
};

} // namespace

TEST_F(ShellTest, PrefsCancelRestoresTheLanguageAndChangesNothing)
{
    DialogHooks hooks;
    App& app = App::instance();
    app.DelayToStart = 0;
    app.SpaceCraft = 1;
    window.Bodies = 4;
    bool hiddenWhileOpen = false;
    // These flags and the hidden bodies only hold while the dialog is open, so the hook records
    // them.
    PrefsDlg::ShowModalHook = [&](PrefsDlg& dlg) {
        hiddenWhileOpen = RadudBasic::instance().PrefsAreOpen && RadudBasic::instance().PlanetsAreHiden
            && !window.Body[0].Visible && !window.Body[3].Visible;
        // Switching to German inside the dialog checks that cancel restores the language set
        // before.
        RadudBasic::instance().Langage = 2;
        RadudBasic::instance().SetLangage();
        dlg.Spacecraft = 3;
        dlg.DelayToStart = 9;
        dlg.Ok = false;
    };
    app.DoPrefs();
    EXPECT_TRUE(hiddenWhileOpen);
    EXPECT_EQ(RadudBasic::instance().Langage, 0);
    // YearStr holding the English text shows the texts were reloaded too.
    EXPECT_EQ(RadudBasic::instance().texts().YearStr, QStringLiteral(" year"));
    EXPECT_EQ(app.SpaceCraft, 1);
    EXPECT_EQ(app.DelayToStart, 0);
    EXPECT_FALSE(RadudBasic::instance().PrefsAreOpen);
    EXPECT_FALSE(RadudBasic::instance().PlanetsAreHiden);
    EXPECT_TRUE(window.Body[0].Visible);
    // No window calls at all means cancel rebuilt nothing.
    EXPECT_TRUE(window.Calls.isEmpty());
}

TEST_F(ShellTest, PrefsOkDuringTheIntroductionAppliesAndRestartsIt)
{
    DialogHooks hooks;
    App& app = App::instance();
    window.RunMode = 0;
    PrefsDlg::ShowModalHook = [](PrefsDlg& dlg) {
        // The dialog is filled from App's current values before the hook runs.
        EXPECT_DOUBLE_EQ(dlg.Longueur, App::instance().Longueur);
        dlg.Spacecraft = 2;
        dlg.Color2 = QColor(1, 2, 3);
        dlg.RotationP2 = 5.5;
        dlg.PenSize3 = 4;
        dlg.Ok = true;
    };
    app.DoPrefs();
    EXPECT_EQ(app.SpaceCraft, 2);
    EXPECT_EQ(app.Color2, QColor(1, 2, 3));
    EXPECT_DOUBLE_EQ(app.RotationP2, 5.5);
    EXPECT_EQ(app.PenSize3, 4);
    // OK in the introduction (RunMode 0) rebuilds it and resizes, then starts the timer again.
    EXPECT_EQ(window.Calls, QStringList({"InitIndroduction", "DoResize"}));
    EXPECT_TRUE(window.Timer);
    EXPECT_TRUE(window.MayGo);
}

TEST_F(ShellTest, PrefsOkDuringARunRedrawsTheSkyOnlyWhenItsPictureChanged)
{
    DialogHooks hooks;
    window.RunMode = 1;
    const QImage black = [] {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::black);
        return picture;
    }();
    // The user's own sky picture, on disk and shown.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ownSky = folder.filePath(QStringLiteral("own sky.png"));
    ASSERT_TRUE(black.save(ownSky));
    App& app = App::instance();
    const struct {
        const char* name;
        bool ownSkyShown;
        std::function<void(PrefsDlg&)> user;
        QStringList calls;
    } rows[] = {
        // Redrawing would erase the trajectories drawn so far.
        {"nothing changed", false, [](PrefsDlg&) {}, {}},
        {"other settings changed", false, [](PrefsDlg& dlg) { dlg.Spacecraft = 3; dlg.PenSize2 = 5; }, {}},
        {"the user's own sky, nothing changed", true, [](PrefsDlg&) {}, {}},
        {"the user's own sky, other settings changed", true, [](PrefsDlg& dlg) { dlg.PenSize1 = 3; }, {}},
        {"the user's sky chosen, its file gone", false, [](PrefsDlg& dlg) {
             dlg.SkyBackgroundIsStandard = false;
             dlg.SkyPictAbsolutePath = QStringLiteral("/nonexistent/sky.png");
         }, {"DoResize"}},
        {"a picture picked while open", false, [&](PrefsDlg&) {
             QImage other(4, 4, QImage::Format_RGB32);
             other.fill(Qt::red);
             window.Sky = other;
         }, {"DoResize"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a black sky, either the standard one or the user's own file holding
        // black pixels.
        app.SkyBackgroundIsStandard = !row.ownSkyShown;
        app.SkyPictAbsolutePath = row.ownSkyShown ? ownSky : QString();
        window.Sky = black;
        window.Calls.clear();
        PrefsDlg::ShowModalHook = [&](PrefsDlg& dlg) {
            row.user(dlg);
            dlg.Ok = true;
        };
        // Rows that call nothing must not read the picture again either.
        const QSignalSpy reads(&app, &App::skyPictureLoaded);
        app.DoPrefs();
        EXPECT_EQ(window.Calls, row.calls);
        if (row.calls.isEmpty())
            EXPECT_EQ(reads.count(), 0) << "the sky picture was read again";
    }
    // Puts back the standard sky for later tests.
    app.SkyBackgroundIsStandard = true;
    app.SkyPictAbsolutePath.clear();
}

TEST_F(ShellTest, PrefsOkTakesTheReferenceLengthAndItsScale)
{
    DialogHooks hooks;
    App& app = App::instance();
    app.Longueur = 135.0;
    app.Scale = 0.0;
    PrefsDlg::ShowModalHook = [](PrefsDlg& dlg) {
        dlg.Longueur = 250.0;
        dlg.Ok = true;
    };
    app.DoPrefs();
    EXPECT_DOUBLE_EQ(app.Longueur, 250.0);
    // Scale is derived from the new length: 250 gives 0.5, whatever Scale held before.
    EXPECT_DOUBLE_EQ(app.Scale, 0.5);
}

namespace {

// Body i sits at (i, -i) with velocity (0.5 i, 1), mass 1 + i and radius 1, so each value shows
// which body it came from.
void SetUpThreeBodies(FakeRunWindow& w)
{
    w.RunMode = 1;
    w.Bodies = 3;
    for (int i = 0; i < 3; ++i) {
        w.Body[i].PPos = TPtDbl(i, -i);
        w.Body[i].VVit = TPtDbl(0.5 * i, 1.0);
        w.Body[i].Masse = 1.0 + i;
        w.Body[i].Radius = 1.0;
    }
}

} // namespace

TEST_F(ShellTest, BodyEditorFilledWithTheBodyAndTheOthersInOrder)
{
    DialogHooks hooks;
    SetUpThreeBodies(window);
    window.Body[1].KeepQMV = true;
    CIWinDlg seen;
    // The dialog is copied as App filled it; IsOk is never set, so nothing is applied.
    CIWinDlg::ShowModalHook = [&](CIWinDlg& dlg) { seen = dlg; };
    App::instance().EditBody(1);
    EXPECT_EQ(seen.Index, 1);
    EXPECT_EQ(seen.XPPos, TPtDbl(1, -1));
    EXPECT_DOUBLE_EQ(seen.XMass, 2.0);
    // When body 1 is edited, the editor's other entries are bodies 0 and 2 in that order.
    EXPECT_EQ(seen.PPos[0], TPtDbl(0, 0));
    EXPECT_EQ(seen.PPos[1], TPtDbl(2, -2));
    EXPECT_DOUBLE_EQ(seen.Mass[1], 3.0);
    // Momentum: x = 1*0 + 2*0.5 + 3*1.0, y = 1 + 2 + 3.
    EXPECT_DOUBLE_EQ(seen.QMV.xx, 4.0);
    EXPECT_DOUBLE_EQ(seen.QMV.yy, 6.0);
    // KeepQMV passes from the body into the dialog.
    EXPECT_TRUE(seen.KeepQMV);
}

TEST_F(ShellTest, BodyEditorCancelChangesNothing)
{
    DialogHooks hooks;
    SetUpThreeBodies(window);
    CIWinDlg::ShowModalHook = [](CIWinDlg& dlg) {
        // These edits are dropped because IsOk stays false.
        dlg.XMass = 99.0;
        dlg.KeepQMV = true;
    };
    App::instance().EditBody(0);
    EXPECT_DOUBLE_EQ(window.Body[0].Masse, 1.0);
    EXPECT_FALSE(window.Body[0].KeepQMV);
    EXPECT_TRUE(window.Calls.isEmpty());
    EXPECT_FALSE(RadudBasic::instance().CalculConditionsHaveChanged);
}

TEST_F(ShellTest, BodyEditorOkWithoutChangeRebuildsStateButKeepsInitialConditions)
{
    DialogHooks hooks;
    SetUpThreeBodies(window);
    CIWinDlg::ShowModalHook = [](CIWinDlg& dlg) { dlg.IsOk = true; };
    App::instance().EditBody(2);
    // OK with no edit still reloads the state and places the bodies, and marks the conditions
    // changed, but does not reset them.
    EXPECT_EQ(window.Calls, QStringList({"LoadStateFromBodies", "PlaceBodies"}));
    EXPECT_TRUE(RadudBasic::instance().CalculConditionsHaveChanged);
}

TEST_F(ShellTest, BodyEditorMassChangeBeforeTheFirstStepResetsInitialConditions)
{
    DialogHooks hooks;
    SetUpThreeBodies(window);
    window.Steps = 0;
    CIWinDlg::ShowModalHook = [](CIWinDlg& dlg) {
        dlg.XMass = 5.0;
        dlg.VVit[0] = TPtDbl(7, 7); // the other body's velocity, kept momentum
        dlg.IsOk = true;
    };
    App::instance().EditBody(1);
    EXPECT_DOUBLE_EQ(window.Body[1].Masse, 5.0);
    EXPECT_EQ(window.Body[0].VVit, TPtDbl(7, 7));
    EXPECT_DOUBLE_EQ(window.Body[0].Masse, 1.0);
    // Changing a mass before the first step resets the initial conditions.
    EXPECT_TRUE(window.Calls.contains("ResetCI"));
}

// After steps as before the first: the edited state is the new motion's
// start, for a saved file and for the search for its period alike.
TEST_F(ShellTest, BodyEditorAfterStepsMakesTheEditedStateTheInitialConditions)
{
    DialogHooks hooks;
    SetUpThreeBodies(window);
    window.Steps = 10;
    CIWinDlg::ShowModalHook = [](CIWinDlg& dlg) {
        dlg.XPPos = TPtDbl(3, 3);
        dlg.IsOk = true;
    };
    App::instance().EditBody(0);
    EXPECT_EQ(window.Body[0].PPos, TPtDbl(3, 3));
    EXPECT_TRUE(window.Calls.contains("ResetCI"));
    // A new motion: the search for its period starts from here.
    EXPECT_EQ(window.Calls.last(), "RestartPeriodSearch");
}

TEST_F(ShellTest, BodyEditorNewRadiusResizesThePicture)
{
    DialogHooks hooks;
    SetUpThreeBodies(window);
    App::instance().ScreenFactor = 0.75;
    window.Zoom = 2.0;
    CIWinDlg::ShowModalHook = [](CIWinDlg& dlg) {
        // A radius-only change resizes that body's picture without resetting the conditions or the
        // period search.
        dlg.XRadius = 1.5;
        dlg.IsOk = true;
    };
    App::instance().EditBody(2);
    // 64 * 0.75 * 2 * 1.5 = 144.
    EXPECT_TRUE(window.Calls.contains("ResizePlanet 2 144"));
    EXPECT_DOUBLE_EQ(window.Body[2].Radius, 1.5);
    EXPECT_FALSE(window.Calls.contains("ResetCI"));
    EXPECT_FALSE(window.Calls.contains("RestartPeriodSearch"));
}

TEST_F(ShellTest, BodyPressOpensTheEditorLaterAndPausesTheRun)
{
    DialogHooks hooks;
    SetUpThreeBodies(window);
    window.Timer = true;
    int opened = 0;
    bool timerDuringEdit = true;
    CIWinDlg::ShowModalHook = [&](CIWinDlg&) {
        ++opened;
        timerDuringEdit = window.Timer;
    };
    // The editor opens only once events are processed; the timer is paused during the edit and
    // running again afterwards.
    App::instance().BodyPressed(0);
    EXPECT_EQ(opened, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(timerDuringEdit);
    EXPECT_TRUE(window.Timer);
}

TEST_F(ShellTest, BodyEditorHandsTheOthersInOrderAndWritesEachBack)
{
    struct Case {
        int edited;
        int first, second; // the bodies behind the editor's entries 0 and 1
    };
    // Each case gives the bodies behind the editor's two other entries; hooks and bodies are fresh
    // for each case.
    for (const Case& c : {Case{0, 1, 2}, Case{1, 0, 2}, Case{2, 0, 1}}) {
        SCOPED_TRACE(c.edited);
        DialogHooks hooks;
        SetUpThreeBodies(window);
        window.Steps = 10;
        CIWinDlg::ShowModalHook = [&](CIWinDlg& dlg) {
            EXPECT_DOUBLE_EQ(dlg.Mass[0], 1.0 + c.first);
            EXPECT_DOUBLE_EQ(dlg.Mass[1], 1.0 + c.second);
            EXPECT_EQ(dlg.PPos[0], TPtDbl(c.first, -c.first));
            EXPECT_EQ(dlg.VVit[1], TPtDbl(0.5 * c.second, 1.0));
            dlg.XPPos = TPtDbl(10, 10);
            dlg.XVVit = TPtDbl(11, 11);
            dlg.VVit[0] = TPtDbl(20, 20);
            dlg.VVit[1] = TPtDbl(30, 30);
            dlg.XMass = 7.0;
            dlg.IsOk = true;
        };
        App::instance().EditBody(c.edited);
        EXPECT_EQ(window.Body[c.edited].PPos, TPtDbl(10, 10));
        EXPECT_EQ(window.Body[c.edited].VVit, TPtDbl(11, 11));
        EXPECT_DOUBLE_EQ(window.Body[c.edited].Masse, 7.0);
        EXPECT_EQ(window.Body[c.first].VVit, TPtDbl(20, 20));
        EXPECT_EQ(window.Body[c.second].VVit, TPtDbl(30, 30));
        // Other bodies keep their position and mass; only their velocities are written back.
        EXPECT_EQ(window.Body[c.first].PPos, TPtDbl(c.first, -c.first));
        EXPECT_DOUBLE_EQ(window.Body[c.first].Masse, 1.0 + c.first);
    }
}

// What a conditions file would refuse is not taken; every other value is.
TEST_F(ShellTest, BodyEditorTakesOnlyWhatAConditionsFileAccepts)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    DialogHooks hooks;
    SetUpThreeBodies(window);
    CIWinDlg::ShowModalHook = [&](CIWinDlg& dlg) {
        // Each refused value is dropped on its own, while the valid values in the same answer are
        // still taken.
        dlg.XPPos = TPtDbl(nan, 1.0);
        dlg.XVVit = TPtDbl(4.0, 5.0);
        dlg.VVit[0] = TPtDbl(inf, 0.0);
        dlg.VVit[1] = TPtDbl(6.0, 6.0);
        dlg.XMass = -1.0;
        dlg.XRadius = 0.0;
        dlg.IsOk = true;
    };
    App::instance().EditBody(1);
    // The position with a NaN keeps (1, -1), and body 0's infinite velocity keeps (0, 1).
    EXPECT_EQ(window.Body[1].PPos, TPtDbl(1, -1));
    EXPECT_EQ(window.Body[1].VVit, TPtDbl(4.0, 5.0));
    EXPECT_EQ(window.Body[0].VVit, TPtDbl(0.0, 1.0));
    EXPECT_EQ(window.Body[2].VVit, TPtDbl(6.0, 6.0));
    EXPECT_DOUBLE_EQ(window.Body[1].Masse, 2.0);
    EXPECT_DOUBLE_EQ(window.Body[1].Radius, 1.0);
    // A refused zero radius resizes nothing.
    EXPECT_FALSE(window.Calls.contains("ResizePlanet 1 0"));

    // A massless body is valid in a file, and so it is here.
    CIWinDlg::ShowModalHook = [](CIWinDlg& dlg) {
        dlg.XMass = 0.0;
        dlg.IsOk = true;
    };
    App::instance().EditBody(1);
    EXPECT_DOUBLE_EQ(window.Body[1].Masse, 0.0);
}

namespace {

// Maps every file under HOME, hidden ones and subfolders included, to its modification time; equal
// maps mean nothing was written, added or removed.
QMap<QString, QDateTime> Snapshot()
{
    QMap<QString, QDateTime> files;
    const QString home = QString::fromLocal8Bit(qgetenv("HOME"));
    QDirIterator it(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files.insert(it.filePath(), it.fileInfo().lastModified());
    }
    return files;
}

} // namespace

TEST_F(ShellTest, QuittingDuringARunSavesNothing)
{
    window.RunMode = 1;
    window.Timer = window.MayGo = true;
    const auto before = Snapshot();
    EXPECT_FALSE(App::instance().Event_CancelClose());
    // Quitting during a run writes no file and calls nothing on the window.
    App::instance().RequestQuit();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(window.Calls.isEmpty());
}
