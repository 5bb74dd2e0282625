/*
 * Checks how the app saves and loads initial-conditions files, exports the sky picture and reports
 * failed writes. It uses a fake run window, dialogs that give back a set path, and a record of
 * shown messages. Each test starts in language 0 with start-up defaults, no preferences file, the
 * Lagrange preset, three distinct trajectory styles and a fresh temporary folder for conditions.
 * The failure tests drive the preferences, conditions and picture writers in that order between a
 * fail step and a recover step, so each message is checked by its place.
 */
#include "FakeRunWindow.h"

#include "app/App.h"
#include "app/FileDialogs.h"
#include "app/MainMenuBar.h"
#include "dialogs/AskPictureDlg.h"
#include "dialogs/AskPictureDlgWindow.h"
#include "engine/DataPlanets.h"
#include "engine/RunState.h"
#include "files/ConditionsFormat.h"
#include "files/WholeFileWriteSteps.h"
#include "i18n/RadudBasic.h"
#include "recent/OpenRecentModule_200.h"
#include "support/AnsweringDialogs.h"
#include "support/FullDisk.h"
#include "support/RecordingMessages.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

// The main window as the conditions files see it: three bodies' styles, a
// record of the launches, a canvas with one body.
struct FakeWindow : FakeRunWindow {
    std::array<ConditionsTrajectory, 3>& styles = Styles;
    QList<bool>& launches = Launches;

    FakeWindow()
    {
        Canvas.Canvas = QSize(120, 80);
        Canvas.Backdrop = QImage(120, 80, QImage::Format_RGB32);
        Canvas.Backdrop.fill(Qt::black);
        QImage red(20, 20, QImage::Format_ARGB32);
        red.fill(Qt::red);
        // The one red body stands at (60, 40), the middle of the 120 x 80 black canvas, so that
        // pixel tells whether bodies were drawn into a picture.
        Canvas.Bodies = {{QPoint(60, 40), 20, red}};
        // Registered here and cleared in the destructor, so App never keeps a pointer to a window
        // from an earlier test.
        App::instance().SetRunWindow(this);
    }
    ~FakeWindow() override { App::instance().SetRunWindow(nullptr); }

    // The steps are held: timer off, no new step, time window hidden.
    bool Held() const { return !Timer && !MayGo && !TimeVisible; }
    void Running()
    {
        Timer = MayGo = TimeVisible = true;
    }
};

// Compares the bytes of the doubles rather than their values, so a round trip must keep every bit:
// 0.0 and -0.0 differ here, though == takes them as equal.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectSameSettings(const DataPlanets& a, const DataPlanets& b)
{
    EXPECT_EQ(a.ConditionsStr, b.ConditionsStr);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(SameBits(a.xInit[i], b.xInit[i])) << "xInit " << i;
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(SameBits(a.Masse[k], b.Masse[k])) << "Masse " << k;
        EXPECT_TRUE(SameBits(a.Radius[k], b.Radius[k])) << "Radius " << k;
    }
    EXPECT_TRUE(SameBits(a.PasInitial, b.PasInitial));
    EXPECT_TRUE(SameBits(a.PasMax, b.PasMax));
    EXPECT_TRUE(SameBits(a.SkyWidth, b.SkyWidth));
    EXPECT_EQ(a.ConditionsID, b.ConditionsID);
    EXPECT_EQ(a.MethodeDeCalcul, b.MethodeDeCalcul);
    EXPECT_EQ(a.ParametersID, b.ParametersID);
}

class AppConditionsFilesTest : public ::testing::Test {
protected:
    App& app = App::instance();
    RecordingMessages messages;
    AnsweringDialogs dialogs;
    FakeWindow window;
    QTemporaryDir dir;

    void SetUp() override
    {
        // English, so message texts compare with the English strings in the tests.
        radud().Langage = 0;
        radud().SetLangage();
        app.SetStartUpDefaults();
        // No preferences file to start with, so a test can check that a failed load wrote none.
        QFile::remove(app.PrefFile);
        app.AppFolderCI = dir.path();
        // A marker name that a failed or cancelled load must leave as it is.
        app.CondFileName = QStringLiteral("before");
        app.WithPicture = false;
        dataPlanets().InitLagrange();
        // Three different colours, pen sizes and visibilities, so a load that swaps, drops or
        // resets a style fails the comparison.
        window.styles = {ConditionsTrajectory{QColor(255, 128, 0), 2, true},
                         ConditionsTrajectory{QColor(0, 200, 50), 3, false},
                         ConditionsTrajectory{QColor(9, 8, 7), 1, true}};
    }

    void TearDown() override { QFile::remove(app.PrefFile); }

    QString PathOf(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    void Save(const QString& path)
    {
        // The dialog gives this path back; an empty one acts as a cancel.
        dialogs.answer = path;
        app.WriteInitialConditions();
    }

    // Writes the preferences, a conditions file and the picture over old
    // files in the folder while the disk fails (from fail() to recover()):
    // each keeps its old file whole, leaves nothing beside it and says so
    // once, the first two with the system's cause.
    void ExpectEveryWriterKeepsItsOldFileAndSaysItOnce(const QString& folder,
                                                       const std::function<bool()>& fail,
                                                       const std::function<void()>& recover)
    {
        const QString prefs = folder + "/MacPrefsOrbivelle.txt";
        const QString conditions = folder + "/Inits.txt";
        const QString picture = folder + "/SkyOrbivelle.jpg";
        // Each old file's content names its own path, so the check afterwards shows which file
        // changed.
        for (const QString& path : {prefs, conditions, picture})
            WriteRawFile(path, "old " + path.toUtf8() + "\n");
        // PrefFile points into the failing folder only while the writers run and is restored
        // before the checks, so TearDown removes the usual file.
        const QString keptPrefFile = app.PrefFile;
        app.PrefFile = prefs;
        messages.shown.clear();
        // A fail step that could not set up the failure stops the test before any writer runs.
        ASSERT_TRUE(fail());

        EXPECT_FALSE(app.WritePreferences());
        Save(conditions);
        // The picture writer is expected to return true even here; only its message tells of the
        // failure.
        EXPECT_TRUE(app.MySaveImageJPG(picture, app.CreateImage()));
        recover();
        app.PrefFile = keptPrefFile;

        for (const QString& path : {prefs, conditions, picture})
            EXPECT_EQ(ReadRawFile(path), "old " + path.toUtf8() + "\n") << path.toStdString();
        // Exactly the three old names: no half-written or temporary file is left beside them.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files),
                  (QStringList{"Inits.txt", "MacPrefsOrbivelle.txt", "SkyOrbivelle.jpg"}));
        ASSERT_EQ(messages.shown.size(), 3);
        EXPECT_TRUE(messages.shown[0].text.startsWith("MacPrefsOrbivelle.txt: Unknown error I/O"))
            << messages.shown[0].text.toStdString();
        EXPECT_TRUE(messages.shown[1].text.startsWith("Inits.txt: Unknown error I/O"))
            << messages.shown[1].text.toStdString();
        EXPECT_EQ(messages.shown[2].text, "Write error.(SkyOrbivelle.jpg)");
    }
};

} // namespace

TEST_F(AppConditionsFilesTest, EveryPresetComesBackBitForBit)
{
    using Preset = void (DataPlanets::*)();
    const Preset presets[] = {&DataPlanets::InitLagrange, &DataPlanets::InitChenciner,
                              &DataPlanets::InitCriss, &DataPlanets::InitPythagore,
                              &DataPlanets::InitSolaire};
    int n = 0;
    for (Preset preset : presets) {
        (dataPlanets().*preset)();
        // A changed parameter, and a body value of -1/3, which has no exact binary or short
        // decimal form, so the file's text must carry enough digits to give back the same bits.
        dataPlanets().ParametersID = 3;
        dataPlanets().xInit[7] = -1.0 / 3.0; // a changed body
        const DataPlanets saved = dataPlanets();
        const auto savedStyles = window.styles;
        // preset0.txt to preset4.txt, one per preset.
        const QString path = PathOf("preset") + QString::number(n++) + QStringLiteral(".txt");
        Save(path);
        ASSERT_TRUE(QFile::exists(path));

        // Something else set up in between, then the file opened.
        (preset == presets[0] ? dataPlanets().InitSolaire() : dataPlanets().InitLagrange());
        // Styles and step are cleared, so whatever the comparison finds must come from the file.
        window.styles = {};
        runState().Pas = 0.0;
        ASSERT_TRUE(app.LoadCI(path));
        ExpectSameSettings(dataPlanets(), saved);
        // The running step is expected to start at the file's initial step.
        EXPECT_TRUE(SameBits(runState().Pas, saved.PasInitial));
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(window.styles[k].AColor, savedStyles[k].AColor);
            EXPECT_EQ(window.styles[k].PenSize, savedStyles[k].PenSize);
            EXPECT_EQ(window.styles[k].Visible, savedStyles[k].Visible);
        }
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(AppConditionsFilesTest, SaveOffersATimeStampedNameInTheInitsFolder)
{
    // An empty answer cancels, yet the dialog is still asked once.
    Save(QString()); // cancelled
    ASSERT_EQ(dialogs.asked.size(), 1);
    // Each recorded ask reads folder|title|suggested name.
    const QStringList parts = dialogs.asked[0].split(u'|');
    EXPECT_EQ(parts[0], dir.path());
    EXPECT_EQ(parts[1], "Save conditions of calculation");
    // Only the two ends of the suggested name are checked, since the middle depends on the clock.
    EXPECT_TRUE(parts[2].startsWith("Inits(")) << parts[2].toStdString();
    EXPECT_TRUE(parts[2].endsWith("s).txt")) << parts[2].toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(AppConditionsFilesTest, TheFirstSavedFileShowsTheFromFileItem)
{
    QAction* fromFile = MainMenuBar::instance().Item(QStringLiteral("CIFromFileMenu"));
    app.UpdateMenus();
    // Hidden while no conditions file has been saved.
    ASSERT_FALSE(fromFile->isVisible());
    Save(PathOf("First.txt"));
    EXPECT_TRUE(fromFile->isVisible());
}

TEST_F(AppConditionsFilesTest, LoadRecordsTheFileAndRewritesThePreferences)
{
    const QString path = PathOf("Figure.eight.txt");
    Save(path);
    ASSERT_TRUE(app.LoadCI(path));
    // Loaded twice, so the recent list must hold the path once, not twice.
    ASSERT_TRUE(app.LoadCI(path));
    // Only the last suffix goes: "Figure.eight.txt" gives "Figure.eight".
    EXPECT_EQ(app.CondFileName, "Figure.eight");
    const OpenRecentModule_200& recent = OpenRecentModule_200::instance();
    EXPECT_EQ(recent.FilePathName, QStringList{path}); // once, as the newest
    EXPECT_TRUE(ReadRawFile(app.PrefFile).contains(path.toUtf8()));
}

TEST_F(AppConditionsFilesTest, BadFilesChangeNothingAndAreReported)
{
    const QString good = PathOf("good.txt");
    Save(good);
    const QStringList lines = QString::fromUtf8(ReadRawFile(good)).split(u'\n');
    QStringList invalid = lines;
    invalid[38] = QStringLiteral("7"); // method
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Five ways a file fails: no bytes, only its first 40 lines, a method the loader must refuse,
    // a first line "Version" followed by no numbers, and 300 x 1024 = 307,200 bytes of one letter.
    const Case cases[] = {
        {"empty.txt", QByteArray()},
        {"truncated.txt", JoinLines(lines.mid(0, 40))},
        {"invalid.txt", JoinLines(invalid)},
        {"garbage.txt", QByteArray("Version\nabc\n\x01\x02\x03")},
        {"huge.txt", QByteArray(300 * 1024, 'x')},
    };
    // Pythagore differs from the Lagrange conditions in good.txt, so a load that took even part of
    // a cut or invalid file would show.
    dataPlanets().InitPythagore();
    const DataPlanets before = dataPlanets();
    const auto stylesBefore = window.styles;
    for (const Case& c : cases) {
        messages.shown.clear();
        WriteRawFile(PathOf(c.name), c.bytes);
        EXPECT_FALSE(app.LoadCI(PathOf(c.name))) << c.name;
        ExpectSameSettings(dataPlanets(), before);
        // Style 1's pen size is 3 from SetUp; a partial load could change it.
        EXPECT_EQ(window.styles[1].PenSize, stylesBefore[1].PenSize);
        EXPECT_EQ(app.CondFileName, "before");
        EXPECT_TRUE(OpenRecentModule_200::instance().FilePathName.isEmpty()) << c.name;
        // A failed load must not write the preferences that SetUp removed.
        EXPECT_FALSE(QFile::exists(app.PrefFile)) << c.name;
        ASSERT_EQ(messages.shown.size(), 1) << c.name;
        EXPECT_TRUE(messages.shown[0].warning);
        EXPECT_EQ(messages.shown[0].title, "Warning !");
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("Error reading file ") + c.name);
    }
}

TEST_F(AppConditionsFilesTest, VersionZeroKeepsWhatItDoesNotCarry)
{
    dataPlanets().InitPythagore();
    const QString saved = PathOf("v2.txt");
    Save(saved);
    // The version-0 layout of the same conditions: no header, no largest
    // step, no flags, no radii and masses.
    QStringList lines = QString::fromUtf8(ReadRawFile(saved)).split(u'\n').mid(0, 60);
    // Removed from the highest index down so each index still points at its line: removing 0 first
    // would move 59 to 58. Seven of the 60 lines go, leaving 53.
    for (int index : {59, 52, 45, 32, 31, 1, 0})
        lines.removeAt(index);
    // After the two removals at the front, the first line left gets a new description, which the
    // load must give back.
    lines[0] = QStringLiteral("Pythagorean conditions");
    WriteRawFile(PathOf("v0.txt"), JoinLines(lines));

    // Solaire here, so the largest step, masses and radii that a version-0 file does not carry
    // must stay Solaire's after the load.
    dataPlanets().InitSolaire();
    const DataPlanets before = dataPlanets();
    // SetUp made style 1 hidden; shown now, it must stay shown, because the old layout carries no
    // flags.
    window.styles[1].Visible = true;
    ASSERT_TRUE(app.LoadCI(PathOf("v0.txt")));
    EXPECT_EQ(dataPlanets().ConditionsStr, "Pythagorean conditions");
    EXPECT_EQ(dataPlanets().PasMax, before.PasMax);
    EXPECT_EQ(dataPlanets().Masse, before.Masse);
    EXPECT_EQ(dataPlanets().Radius, before.Radius);
    EXPECT_EQ(window.styles[1].Visible, true);
    EXPECT_EQ(window.styles[1].PenSize, 3);
}

TEST_F(AppConditionsFilesTest, NotAConditionsFileIsToldInTheUsersLanguage)
{
    WriteRawFile(PathOf("notes.txt"), "Shopping list\nmilk\n");
    // One expected text for each language index from 0 to 2, in that order.
    const char* const told[] = {"This file is not an initial conditions file.",
                                "Ce fichier n'est pas un fichier de conditions initiales",
                                "Diese Datei ist keine Anfangsbedingungsdatei."};
    for (int language = 0; language < 3; ++language) {
        radud().Langage = language;
        radud().SetLangage();
        messages.shown.clear();
        EXPECT_FALSE(app.LoadCI(PathOf("notes.txt")));
        ASSERT_EQ(messages.shown.size(), 1);
        // An information box, unlike the warning given for a read error.
        EXPECT_FALSE(messages.shown[0].warning);
        EXPECT_EQ(messages.shown[0].text, told[language]);
        EXPECT_EQ(app.CondFileName, "before");
    }
    // Back to English for the tests that follow.
    radud().Langage = 0;
    radud().SetLangage();
}

TEST_F(AppConditionsFilesTest, OpenDialogCancelledOrMissingFileChangesNothing)
{
    dialogs.answer.clear();
    EXPECT_FALSE(app.ReadInitialConditions());
    // The open dialog is asked once, with the conditions folder and its title only.
    EXPECT_EQ(dialogs.asked, QStringList{dir.path() + "|Read conditions of calculation"});
    // Unlike a missing recent file, a missing file given to LoadCI is expected to show no message.
    EXPECT_FALSE(app.LoadCI(PathOf("absent.txt")));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(app.CondFileName, "before");
}

TEST_F(AppConditionsFilesTest, RecentFileLaunchesOrIsForgotten)
{
    const QString path = PathOf("Recent.txt");
    Save(path);
    // Sets the timer, next-step and time-window flags, so Held afterwards shows that the load
    // stopped them.
    window.Running();
    app.ReadThisFile(path);
    EXPECT_TRUE(window.Held());
    EXPECT_EQ(window.launches, QList<bool>{true});

    QFile::remove(path);
    window.Running();
    app.ReadThisFile(path);
    EXPECT_TRUE(window.Held());
    // A missing recent file still stops the run but adds no launch, and it is dropped from the
    // recent list and from the preferences.
    EXPECT_EQ(window.launches, QList<bool>{true}); // no launch for a missing file
    EXPECT_TRUE(OpenRecentModule_200::instance().FilePathName.isEmpty());
    EXPECT_FALSE(ReadRawFile(app.PrefFile).contains(path.toUtf8()));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "File not found (Recent.txt).");
}

TEST_F(AppConditionsFilesTest, FailedSaveIsReportedAndKeepsTheOldFile)
{
    LockedFolder lock(dir.path(), QStringLiteral("Inits.txt"), "old contents\n");
    const QString& path = lock.filePath;
    // Where the system lets the test write into the locked folder anyway, there is no failure to
    // show.
    if (!lock.locked)
        GTEST_SKIP() << "this system lets the test write into any folder";
    Save(path);
    // Unlocked before reading, so the read and the fixture's cleanup can reach the folder.
    lock.Unlock();
    EXPECT_EQ(ReadRawFile(path), "old contents\n");
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].warning);
    EXPECT_TRUE(messages.shown[0].text.startsWith("Inits.txt: Access denied."))
        << messages.shown[0].text.toStdString();
}

TEST_F(AppConditionsFilesTest, PictureShowsTheBodiesOnlyWhenAsked)
{
    app.WithPicture = false;
    // Without bodies the picture is the backdrop alone: black where the body stands.
    EXPECT_EQ(app.CreateImage().size(), QSize(120, 80));
    EXPECT_EQ(app.CreateImage().pixelColor(60, 40), QColor(Qt::black));
    app.WithPicture = true;
    EXPECT_EQ(app.CreateImage().pixelColor(60, 40), QColor(Qt::red));

    dialogs.answer = PathOf("SkyOrbivelle.jpg");
    app.SavePictureToChosenFile();
    EXPECT_TRUE(dialogs.asked.last().endsWith("|Save Picture|SkyOrbivelle.jpg"));
    const QImage back = QImageReader(dialogs.answer).read();
    EXPECT_EQ(back.size(), QSize(120, 80));
    // JPEG shifts colours slightly, so red is only required to be above 200.
    EXPECT_GT(back.pixelColor(60, 40).red(), 200);
    EXPECT_EQ(app.Image.size(), QSize(120, 80));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(AppConditionsFilesTest, PictureWriteFailureIsReported)
{
    // An empty path fails at once and shows nothing; the one message comes from the missing "gone"
    // folder.
    EXPECT_FALSE(app.MySaveImageJPG(QString(), app.CreateImage()));
    EXPECT_TRUE(app.MySaveImageJPG(PathOf("gone/SkyOrbivelle.jpg"), app.CreateImage()));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_FALSE(messages.shown[0].warning);
    EXPECT_EQ(messages.shown[0].text, "Write error.(SkyOrbivelle.jpg)");
}

// The save-picture command through the dialog's own window: its preview is
// the canvas, and OK with the box ticked exports the bodies.
TEST_F(AppConditionsFilesTest, SavePictureDialogOkWithTheBoxExportsTheBodies)
{
    QImage preview;
    // Stands in for the modal loop: binds the shared window to this dialog, activates it, ticks
    // the box, keeps the preview, presses OK and unbinds.
    AskPictureDlg::ShowModalHook = [&](AskPictureDlg& dlg) {
        AskPictureDlgWindow& shown = AskPictureDlgWindow::shared();
        shown.Bind(&dlg);
        shown.Event_Activate();
        shown.CBWithPlanets()->setChecked(true);
        preview = shown.Preview();
        shown.PBOk_Action();
        shown.Bind(nullptr);
    };
    dialogs.answer = PathOf("SkyOrbivelle.jpg");
    app.SavePictMenu_Action();
    // Cleared so that later tests show the dialog as usual.
    AskPictureDlg::ShowModalHook = nullptr;

    // A 120 x 80 canvas gives a 300 x 200 preview, the body 50 wide in it.
    EXPECT_EQ(preview.size(), QSize(300, 200));
    // At a scale of 2.5 the body's point (60, 40) maps to (150, 100), and (150, 30), 70 pixels
    // above it, lies beyond its width.
    EXPECT_GT(preview.pixelColor(150, 100).red(), 200);
    EXPECT_LT(preview.pixelColor(150, 30).red(), 50);
    EXPECT_TRUE(app.WithPicture);
    const QImage back = QImageReader(dialogs.answer).read();
    ASSERT_EQ(back.size(), QSize(120, 80));
    EXPECT_GT(back.pixelColor(60, 40).red(), 200);
    EXPECT_TRUE(messages.shown.isEmpty());
}

// On a full disk each of the three writers keeps the old file whole and
// says so once: the preferences, a conditions file and the picture.
TEST_F(AppConditionsFilesTest, FullDiskKeepsEveryOldFileAndSaysItOnceEach)
{
    // Each kind of full disk runs on its own; SCOPED_TRACE names the kind in any failure.
    for (const FullDisk::Kind kind : {FullDisk::Kind::SizeLimit, FullDisk::Kind::Tmpfs}) {
        SCOPED_TRACE(FullDiskName(kind));
        FullDisk disk(kind);
        if (!disk.ready)
            continue; // no tmpfs here: the size limit alone shows it
        // The fail step fills the disk and says whether it could; the recover step frees it again.
        ExpectEveryWriterKeepsItsOldFileAndSaysItOnce(
            disk.Folder(), [&] { return disk.Fill(0); }, [&] { disk.Release(); });
    }
}

// A disk that fails only at the last steps of a save: the sync of the
// written bytes, or the rename of the finished file over the old one.
TEST_F(AppConditionsFilesTest, FailingSyncOrRenameKeepsEveryOldFileAndSaysItOnceEach)
{
    // Three failures: the sync fails with EIO, then with ENOSPC, then the rename that commits the
    // file fails with EIO. Each replaces one step until Reset.
    const std::function<void()> failingSteps[] = {
        [] { WholeFileWriteSteps::Sync = [](int) { errno = EIO; return -1; }; },
        [] { WholeFileWriteSteps::Sync = [](int) { errno = ENOSPC; return -1; }; },
        [] { WholeFileWriteSteps::Commit = [](QSaveFile&) { errno = EIO; return false; }; },
    };
    for (const auto& failStep : failingSteps) {
        // A new folder per case, so the listing in one case never sees another case's files.
        QTemporaryDir folder;
        // The fail step sets the failing step and always reports success; Reset restores the real
        // steps before the checks and before any later test.
        ExpectEveryWriterKeepsItsOldFileAndSaysItOnce(
            folder.path(),
            [&] {
                failStep();
                return true;
            },
            [] { WholeFileWriteSteps::Reset(); });
    }
}
