/*
 * Tests of the preferences window and the PrefsDlg singleton that owns it. Before each test the
 * fixture resets every dialog property the tests read, sets English, makes the temporary folder
 * the picture folder and routes the app's run window to a FakeRunWindow, whose sky picture and
 * change count stand for the main window. The tests drive the one shared window through Init,
 * clicks, keys, a scripted file dialog and colour picker. They then check layout numbers, the
 * values loaded into the controls, and what OK or Cancel writes back to PrefsDlg. The window also
 * joins the shared DialogKeys suite through PrefsDialogWindow.
 */
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/FakeRunWindow.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "controls/STTextO.h"
#include "dialogs/BackdropCanvas.h"
#include "display/BundlePictures.h"
#include "display/SkyBackdrop.h"
#include "dialogs/TrajectoryStyleGroup.h"
#include "controls/UpDownArrows.h"
#include "geometry/RealToInt.h"
#include "i18n/AutoLangModule.h"
#include "i18n/RadudBasic.h"
#include "settings/PrefsDlg.h"
#include "settings/PrefsWindow.h"
#include "support/AnsweringDialogs.h"
#include "support/DialogWindowTests.h"
#include "support/PictureDifference.h"
#include "support/RecordingMessages.h"
#include "support/ScriptedColorPicker.h"
#include "support/TabChain.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The dialog and its window are singletons that outlive each test, so the fixture must rewrite
// every value a test reads; otherwise a value left by an earlier test, such as Spacecraft 3 after
// an OK, would carry over.
class PrefsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Language 0, not automatic, gives the English texts the layout checks expect, such as
        // "Preferences" and "Langage choice".
        SetLanguage(0, false);
        PrefsDlg& dlg = PrefsDlg::instance();
        // Ok is cleared by hand because Init does not clear it (see kShowingClearsTheAnswer
        // below).
        dlg.Ok = false;
        dlg.SkyBackgroundIsStandard = true;
        dlg.SkyPictAbsolutePath.clear();
        dlg.Spacecraft = 0;
        dlg.Color1 = QColor(255, 0, 0);
        dlg.Color2 = QColor(0, 255, 0);
        dlg.Color3 = QColor(0, 0, 255);
        dlg.PenSize1 = dlg.PenSize2 = dlg.PenSize3 = 2;
        dlg.PenVis1 = dlg.PenVis2 = dlg.PenVis3 = true;
        dlg.RotationP2 = 2.0;
        dlg.RotationP3 = 3.0;
        dlg.DelayToStart = 5;
        dlg.CBUpdAtStart = false;
        // The file dialog opens on this folder, which is why the recorded question starts with
        // folder.path().
        App::instance().AppFolderPictures = folder.path();
        // Loaded pictures go to mainWindow.Sky and raise mainWindow.SkyChanges, which the tests
        // read through the sky and skyChanges references.
        App::instance().SetRunWindow(&mainWindow);
    }

    void TearDown() override
    {
        // Hiding the shared window lets the next test find it hidden. The run window is detached
        // before mainWindow is destroyed with the fixture.
        Window().hide();
        App::instance().SetRunWindow(nullptr);
        // Some tests switch to French or German or to automatic; this puts the language back for
        // the next test.
        SetLanguage(0, false);
    }

    // Writes both language settings and applies them; in these tests 0 gives English and 1 French.
    static void SetLanguage(int langage, bool automatic)
    {
        AutoLangModule::instance().Automatic = automatic;
        RadudBasic::instance().Langage = langage;
        RadudBasic::instance().SetLangage();
    }

    // Always the same window object; OneHiddenWindowMadeOnFirstUse checks that two calls return
    // one address.
    static PrefsWindow& Window() { return PrefsDlg::instance().Window(); }

    // Runs Init, which lays out and loads the controls, but does not show the window; callers that
    // need it visible call show() themselves.
    static PrefsWindow& Shown()
    {
        PrefsWindow& window = Window();
        window.Init();
        return window;
    }

    // Positions in window coordinates, so the spacecraft pictures and buttons compare with numbers
    // on the same scale as the window-level geometry checks.
    QPoint At(const QWidget* control) { return Window().WindowPos(control); }

    // A 40 by 20 PNG of one colour in the temporary folder; its full path is used as the file
    // dialog's answer.
    QString WritePicture(const QString& name, const QColor& colour)
    {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = folder.filePath(name);
        picture.save(path, "PNG");
        return path;
    }

    QTemporaryDir folder;
    FakeRunWindow mainWindow;
    // Declared after mainWindow because members initialise in declaration order. Assigning to sky
    // replaces the main window's picture, as TheSkyPreviewCostsNoFullSizeDecode does.
    QImage& sky = mainWindow.Sky;
    int& skyChanges = mainWindow.SkyChanges;
    // Collects message boxes instead of showing them; tests read each one's text from shown.
    RecordingMessages messages;
};

} // namespace

TEST_F(PrefsDialogTest, OneHiddenWindowMadeOnFirstUse)
{
    PrefsWindow& first = Window();
    EXPECT_EQ(&first, &Window());
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(first.objectName(), "PrefsDlg");
    // Exactly one child named CBVis3 means the third visibility box is made once, not once per
    // lookup.
    EXPECT_EQ(first.findChildren<QWidget*>("CBVis3").size(), 1);
}

TEST_F(PrefsDialogTest, InitGivesTheSettledLayout)
{
    PrefsWindow& w = Shown();
    const TrajectoryStyleGroup& rows = *w.Trajectories();
    EXPECT_EQ(w.width(), 355);
    EXPECT_EQ(w.windowTitle(), "Preferences");
    EXPECT_EQ(w.STLangage()->geometry(), QRect(37, 39, 133, 20));
    EXPECT_EQ(w.STLangage()->text(), "Langage choice");
    // The popup is centred under the caption. The caption's centre is 37 + 133 / 2 = 103.5, and
    // the popup's left is 103.5 - 120 / 2 = 43.5, rounded with the same RealToInt32.
    EXPECT_EQ(w.PPLangage()->geometry(), QRect(RealToInt32(43.5), 63, 120, 20));
    EXPECT_EQ(w.ImageWell1()->pos(), QPoint(207, 55));
    EXPECT_EQ(w.CBUpdAtStart()->geometry(), QRect(20, 14, 306, 20));
    EXPECT_FALSE(w.CBUpdAtStart()->isHidden());
    EXPECT_EQ(w.CnvPrefs()->geometry(), QRect(20, 110, 102, 64));
    EXPECT_EQ(w.PBLoadPict()->geometry(), QRect(127, 132, 50, 20));
    EXPECT_EQ(w.PBLoadPict()->text(), "...");
    EXPECT_EQ(w.GBSpaceCraft()->geometry(), QRect(20, 179, 242, 110));
    // Spacecraft columns are 58 pixels apart, and each radio button sits 14 pixels right of its
    // picture's left.
    const int craftLefts[4] = {30, 88, 146, 204};
    const int buttonLefts[4] = {44, 102, 160, 218};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(At(w.D(k)), QPoint(craftLefts[k], 209)) << k;
        EXPECT_EQ(At(w.RB(k)), QPoint(buttonLefts[k], 262)) << k;
        EXPECT_TRUE(w.RB(k)->text().isEmpty());
    }
    // Trajectory rows are 53 pixels apart. In each row the arrows sit at the top plus 12.5
    // (rounded) and the box at the top plus 14.
    const int rowTops[3] = {294, 347, 400};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(rows.BodyCanvas(row)->pos(), QPoint(20, rowTops[row])) << row;
        EXPECT_EQ(rows.Swatch(row)->pos(), QPoint(68, rowTops[row])) << row;
        EXPECT_EQ(rows.Arrows(row)->pos(), QPoint(121, RealToInt32(rowTops[row] + 12.5))) << row;
        EXPECT_EQ(rows.Box(row)->pos(), QPoint(139, rowTops[row] + 14)) << row;
        EXPECT_EQ(rows.Box(row)->text(), "Visible trajectory");
    }
    // The rotation fields line up with rows 1 and 2: 347 + 14 = 361 and 400 + 14 = 414.
    EXPECT_EQ(w.CEditNum2()->geometry(), QRect(279, 361, 56, 28));
    EXPECT_EQ(w.CEditNum3()->geometry(), QRect(279, 414, 56, 28));
    const QRect caption = w.STTextO1()->geometry();
    // The turned caption ends 5 pixels above the field and is centred over its 56-pixel width.
    EXPECT_EQ(caption.y() + caption.height(), 361 - 5);
    EXPECT_EQ(caption.x(), RealToInt32(279 + (56 - caption.width()) / 2.0));
    const QRect delay = w.CombiEditNumStd1()->geometry();
    EXPECT_EQ(delay.y(), 454);
    EXPECT_EQ(delay.x(), RealToInt32((355 - delay.width()) / 2.0));
    // OK sits 10 below the delay field, and the window ends 20 below OK's 20-pixel height.
    EXPECT_EQ(w.PBOk()->geometry(), QRect(20, 454 + delay.height() + 10, 80, 20));
    EXPECT_EQ(w.PBCancel()->geometry(), QRect(255, w.PBOk()->y(), 80, 20));
    EXPECT_EQ(w.height(), w.PBOk()->y() + 20 + 20);

    // Every later run lands on the same places.
    const QSize size = w.size();
    // A second Init must not move anything, so positions are computed afresh each run rather than
    // added to.
    w.Init();
    EXPECT_EQ(w.size(), size);
    EXPECT_EQ(w.CombiEditNumStd1()->geometry(), delay);
}

TEST_F(PrefsDialogTest, OnlyTheDelayFieldAndTheTurnedCaptionFollowTheLanguage)
{
    PrefsWindow& w = Shown();
    const QRect delayEnglish = w.CombiEditNumStd1()->geometry();
    SetLanguage(1, false);
    w.Init();
    const QRect delayFrench = w.CombiEditNumStd1()->geometry();
    EXPECT_EQ(w.width(), 355);
    // The French delay label makes the field wider, and it is recentred in the fixed 355-pixel
    // width. The caption still ends at 361 - 5 = 356.
    EXPECT_GT(delayFrench.width(), delayEnglish.width());
    EXPECT_EQ(delayFrench.x(), RealToInt32((355 - delayFrench.width()) / 2.0));
    EXPECT_EQ(delayFrench.y(), 454);
    EXPECT_EQ(w.CEditNum2()->pos(), QPoint(279, 361));
    EXPECT_EQ(w.STTextO1()->y() + w.STTextO1()->height(), 356);
}

TEST_F(PrefsDialogTest, InitLoadsTheControlsFromTheProperties)
{
    PrefsDlg& dlg = PrefsDlg::instance();
    dlg.Spacecraft = 2;
    dlg.PenVis1 = false;
    dlg.RotationP3 = 12.5;
    dlg.DelayToStart = 25;
    PrefsWindow& w = Shown();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(w.RB(k)->isChecked(), k == 2) << k;
    EXPECT_FALSE(w.Trajectories()->Box(0)->isChecked());
    EXPECT_TRUE(w.Trajectories()->Box(1)->isChecked());
    EXPECT_DOUBLE_EQ(w.CEditNum3()->GetValue(), 12.5);
    EXPECT_DOUBLE_EQ(w.CombiEditNumStd1()->GetValue(), 25.0);
    EXPECT_TRUE(w.CEditNum3()->HasMaxValue());
    // Loading values raises no message box.
    EXPECT_TRUE(messages.shown.isEmpty());
    // The first swatch, not visible, is plain black; the second shows its
    // green band.
    EXPECT_EQ(w.Trajectories()->Swatch(0)->Backdrop().pixelColor(24, 23), QColor(Qt::black));
    EXPECT_EQ(w.Trajectories()->Swatch(1)->Backdrop().pixelColor(24, 23), QColor(0, 255, 0));

    // A spacecraft outside 0 to 3 leaves the buttons as they are.
    dlg.Spacecraft = 7;
    w.Init();
    EXPECT_TRUE(w.RB(2)->isChecked());
}

TEST_F(PrefsDialogTest, AClickOnASpacecraftSelectsItAndOkReturnsIt)
{
    PrefsWindow& w = Shown();
    QTest::mouseClick(w.D(3), Qt::LeftButton);
    EXPECT_TRUE(w.RB(3)->isChecked());
    EXPECT_FALSE(w.RB(0)->isChecked());
    // A click changes only the buttons; Spacecraft is written only by OK.
    EXPECT_EQ(PrefsDlg::instance().Spacecraft, 0);
    w.PBOk()->click();
    EXPECT_TRUE(PrefsDlg::instance().Ok);
    EXPECT_EQ(PrefsDlg::instance().Spacecraft, 3);

    // Cancel leaves the value the caller gave.
    PrefsDlg::instance().Spacecraft = 1;
    w.Init();
    // The click on picture 2 is followed by Cancel, so Spacecraft keeps the caller's 1 and Ok is
    // false.
    QTest::mouseClick(w.D(2), Qt::LeftButton);
    w.PBCancel()->click();
    EXPECT_FALSE(PrefsDlg::instance().Ok);
    EXPECT_EQ(PrefsDlg::instance().Spacecraft, 1);
}

TEST_F(PrefsDialogTest, FocusStartsAtTheTopAndTabsInReadingOrder)
{
    // Spacecraft 2 chosen: its button, and only it, is in the chain, so a
    // Space there keeps the choice.
    PrefsDlg::instance().Spacecraft = 2;
    PrefsWindow& w = Shown();
    w.show();
    const TrajectoryStyleGroup& t = *w.Trajectories();
    // Only the checked radio button of the group is in the chain, and the number fields take focus
    // through their inner line edits. The last entry shows the chain wrapping back to the top.
    const QList<QWidget*> expected{
        w.CBUpdAtStart(), w.PPLangage(), w.PBLoadPict(), w.RB(2),
        t.Box(0),         t.Box(1),      t.Box(2),       w.CEditNum2()->EF(),
        w.CEditNum3()->EF(), w.CombiEditNumStd1()->EditNumC()->EF(), w.PBOk(), w.PBCancel(),
        w.CBUpdAtStart()};
    EXPECT_EQ(TabChain(w, expected.size()), expected);
    w.RB(2)->setFocus();
    QTest::keyClick(w.RB(2), Qt::Key_Space);
    EXPECT_TRUE(w.RB(2)->isChecked());
    w.PBOk()->click();
    EXPECT_EQ(PrefsDlg::instance().Spacecraft, 2);
}

TEST_F(PrefsDialogTest, OkCarriesTheFieldsAndTheBoxesThrough)
{
    PrefsWindow& w = Shown();
    w.CEditNum2()->SetValue(4.5);
    w.CEditNum3()->SetValue(12.25);
    w.Trajectories()->Box(1)->setChecked(false);
    w.CBUpdAtStart()->setChecked(true);
    const struct {
        double typed;
        std::int32_t taken;
    } delays[] = {{7.0, 7}, {25.0, 25}, {-3.0, 0}, {2.5, 3}};
    // OK is pressed on the same open window each time, so the other fields keep the values set
    // above in every round.
    for (const auto& delay : delays) {
        w.CombiEditNumStd1()->SetValue(delay.typed);
        w.PBOk()->click();
        PrefsDlg& dlg = PrefsDlg::instance();
        EXPECT_EQ(dlg.DelayToStart, delay.taken) << delay.typed;
        EXPECT_DOUBLE_EQ(dlg.RotationP2, 4.5);
        EXPECT_DOUBLE_EQ(dlg.RotationP3, 12.25);
        EXPECT_FALSE(dlg.PenVis2);
        EXPECT_TRUE(dlg.CBUpdAtStart);
    }
}

TEST_F(PrefsDialogTest, TypingInAFieldWritesNothingBeforeOk)
{
    PrefsWindow& w = Shown();
    QLineEdit* field = w.CEditNum2()->EF();
    field->selectAll();
    QTest::keyClicks(field, "6");
    EXPECT_DOUBLE_EQ(w.CEditNum2()->GetValue(), 6.0);
    // The field holds 6 while PrefsDlg keeps the 2.0 from SetUp.
    EXPECT_DOUBLE_EQ(PrefsDlg::instance().RotationP2, 2.0);
}

TEST_F(PrefsDialogTest, PickingGermanRetitlesEverythingAtOnce)
{
    const MainMenuBar& bar = MainMenuBar::instance();
    PrefsWindow& w = Shown();
    QSignalSpy changes(&RadudBasic::instance(), &RadudBasic::languageChanged);
    // activated stands for a user's pick. Row 0 is the automatic choice, so row 3 maps to language
    // 2, just as row 2 showed French for language 1.
    emit w.PPLangage()->activated(3);
    // One languageChanged signal retitles every listener at once, the menu bar included.
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(RadudBasic::instance().Langage, 2);
    EXPECT_FALSE(AutoLangModule::instance().Automatic);
    EXPECT_EQ(w.windowTitle(), "Einstellungen");
    EXPECT_EQ(w.PPLangage()->currentIndex(), 3);
    EXPECT_EQ(w.PPLangage()->itemText(3), "Deutsch");
    EXPECT_EQ(w.GBSpaceCraft()->title(), "Raumfahrzeug");
    EXPECT_EQ(w.STLangage()->text(), "Sprache");
    EXPECT_EQ(w.PBCancel()->text(), "Abbrechen");
    EXPECT_EQ(w.CBUpdAtStart()->text(), "Nach Updates beim Start");
    EXPECT_EQ(w.Trajectories()->Box(0)->text(), "Flugbahn sichtbar");
    EXPECT_EQ(bar.Item("AidePreferences")->text(), germanTexts().AidePreferences);

    // The automatic row follows the system language.
    emit w.PPLangage()->activated(0);
    EXPECT_TRUE(AutoLangModule::instance().Automatic);
    EXPECT_EQ(RadudBasic::instance().Langage, AutoLangModule::AutomaticValue());
    EXPECT_EQ(w.PPLangage()->currentIndex(), 0);
}

// Init selects the row with code, which emits no activated signal. So no languageChanged is sent
// and Langage stays 1, even when Automatic moves the row to 0.
TEST_F(PrefsDialogTest, RowsSelectedInCodeChangeNoLanguage)
{
    SetLanguage(1, false);
    PrefsWindow& w = Window();
    QSignalSpy changes(&RadudBasic::instance(), &RadudBasic::languageChanged);
    w.Init();
    EXPECT_EQ(w.PPLangage()->currentIndex(), 2);
    EXPECT_EQ(w.PPLangage()->itemText(2), QString::fromUtf8("Français"));
    AutoLangModule::instance().Automatic = true;
    w.Init();
    EXPECT_EQ(w.PPLangage()->currentIndex(), 0);
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(RadudBasic::instance().Langage, 1);
}

TEST_F(PrefsDialogTest, AFileThatIsNoPictureChangesNothing)
{
    PrefsWindow& w = Shown();
    const QImage previewBefore = w.CnvPrefs()->Backdrop().copy();
    AnsweringDialogs dialogs;
    dialogs.answer = folder.filePath("notes.txt");
    WriteRawFile(dialogs.answer, "not a picture\n");
    QTest::mouseClick(w.PBLoadPict(), Qt::LeftButton);

    ASSERT_EQ(dialogs.asked.size(), 1);
    // The recorded question has the form "folder|title", with the picture folder from SetUp.
    EXPECT_EQ(dialogs.asked[0], folder.path() + "|Select a background fot the sky");
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "Error reading file notes.txt");
    // A failed read leaves the main window's sky, the standard choice, the empty path and the
    // preview untouched.
    EXPECT_EQ(skyChanges, 0);
    EXPECT_TRUE(PrefsDlg::instance().SkyBackgroundIsStandard);
    EXPECT_TRUE(PrefsDlg::instance().SkyPictAbsolutePath.isEmpty());
    EXPECT_EQ(w.CnvPrefs()->Backdrop(), previewBefore);

    // A file that has gone, and a cancelled dialog.
    dialogs.answer = folder.filePath("gone.png");
    // A click on the preview canvas opens the same dialog as the "..." button.
    QTest::mouseClick(w.CnvPrefs(), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[1].text, "The file does not exist.");
    // An empty answer is a cancelled dialog: no message and no change.
    dialogs.answer.clear();
    w.LoadBkPict();
    EXPECT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(skyChanges, 0);
    EXPECT_TRUE(PrefsDlg::instance().SkyBackgroundIsStandard);
}

TEST_F(PrefsDialogTest, APictureChangesPreviewSkyPathAndChoiceTogether)
{
    PrefsWindow& w = Shown();
    AnsweringDialogs dialogs;
    dialogs.answer = WritePicture("orange.png", QColor(255, 128, 0));
    w.LoadBkPict();
    EXPECT_TRUE(messages.shown.isEmpty());
    // One good picture makes one sky change. The preview is the picture fitted to the canvas's 102
    // by 64, so its centre (51, 32) shows the picture's colour.
    EXPECT_EQ(skyChanges, 1);
    EXPECT_EQ(sky.pixelColor(5, 5), QColor(255, 128, 0));
    EXPECT_EQ(w.CnvPrefs()->Backdrop().size(), QSize(102, 64));
    EXPECT_EQ(w.CnvPrefs()->Backdrop().pixelColor(51, 32), QColor(255, 128, 0));
    EXPECT_EQ(PrefsDlg::instance().SkyPictAbsolutePath, dialogs.answer);
    EXPECT_FALSE(PrefsDlg::instance().SkyBackgroundIsStandard);

    // Shown again when the window comes back to the front; the standard sky
    // whenever it is the choice, whatever picture the main window holds.
    w.Init(false);
    EXPECT_EQ(w.CnvPrefs()->Backdrop().pixelColor(51, 32), QColor(255, 128, 0));
    PrefsDlg::instance().SkyBackgroundIsStandard = true;
    w.Init();
    EXPECT_NE(w.CnvPrefs()->Backdrop().pixelColor(51, 32), QColor(255, 128, 0));
}

// Opening the window again shows the standard sky's preview without
// decoding the picture again.
TEST_F(PrefsDialogTest, OpeningsShowTheStandardSkyWithoutReadingItAgain)
{
    const QImage first = Shown().CnvPrefs()->Backdrop().copy();
    const int reads = ExplodingSuperNovaReads();
    const int reducedReads = ExplodingSuperNovaReducedReads();
    // Three more openings must match the first preview and add no decode of the standard sky at
    // either size.
    for (int opening = 0; opening < 3; ++opening) {
        PrefsWindow& w = Shown();
        EXPECT_EQ(w.CnvPrefs()->Backdrop(), first);
    }
    EXPECT_EQ(ExplodingSuperNovaReads(), reads);
    EXPECT_EQ(ExplodingSuperNovaReducedReads(), reducedReads);
    // The preview is compared with the full picture fitted to the same size, within the tolerance
    // of LooksTheSame.
    const PictureDifference d = ComparePictures(first, FitPictureToSize(ExplodingSuperNova(), first.size()));
    EXPECT_TRUE(LooksTheSame(d)) << d;
}

// The preview's sky is never decoded at full size for it: the standard sky
// is decoded at the preview's own scale, the user's picture is the one the
// main window holds. Either shows what fitting the full picture shows.
TEST_F(PrefsDialogTest, TheSkyPreviewCostsNoFullSizeDecode)
{
    // Four quadrants of their own colours, nothing like the standard sky.
    QImage userSky(640, 480, QImage::Format_RGB32);
    // 640 by 480 split into four coloured quarters, so a preview made from the wrong picture would
    // not pass the comparison.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            userSky.setPixel(x, y, y < 240 ? (x < 320 ? qRgb(200, 60, 20) : qRgb(20, 40, 160))
                                           : (x < 320 ? qRgb(220, 200, 40) : qRgb(30, 170, 90)));
    struct Case {
        const char* what;
        bool standard;
    };
    for (const Case& c : {Case{"the standard sky", true}, Case{"the user's sky", false}}) {
        SCOPED_TRACE(c.what);
        // Another size fitted meanwhile: the preview's is kept no longer.
        ExplodingSuperNovaFitted(QSize(3, 2));
        PrefsDlg::instance().SkyBackgroundIsStandard = c.standard;
        // The standard case clears the main window's picture, so the preview cannot be borrowed
        // from it.
        sky = c.standard ? QImage() : userSky;
        const int reads = ExplodingSuperNovaReads();
        const QImage shown = Shown().CnvPrefs()->Backdrop().copy();
        EXPECT_EQ(ExplodingSuperNovaReads(), reads);
        const QImage full = c.standard ? ExplodingSuperNova() : userSky;
        const PictureDifference d = ComparePictures(shown, FitPictureToSize(full, QSize(102, 64)));
        EXPECT_TRUE(LooksTheSame(d)) << d;
    }
}

TEST_F(PrefsDialogTest, ReturningToTheFrontKeepsPendingChoices)
{
    ScriptedColorPicker picker;
    PrefsWindow& w = Shown();
    QTest::mouseClick(w.D(1), Qt::LeftButton);
    w.CEditNum2()->SetValue(7.0);
    w.CombiEditNumStd1()->SetValue(9);
    picker.answer = QColor(10, 20, 30);
    // The picked colour reaches Color1 at once, unlike the other fields, which wait for OK.
    QTest::mouseClick(w.Trajectories()->Swatch(0), Qt::LeftButton);
    // Init(false) does not reload the controls from PrefsDlg, so the spacecraft, rotation and
    // delay still pending stay.
    w.Init(false);
    EXPECT_TRUE(w.RB(1)->isChecked());
    EXPECT_DOUBLE_EQ(w.CEditNum2()->GetValue(), 7.0);
    EXPECT_DOUBLE_EQ(w.CombiEditNumStd1()->GetValue(), 9.0);
    EXPECT_EQ(PrefsDlg::instance().Color1, QColor(10, 20, 30));
    EXPECT_EQ(w.Trajectories()->Swatch(0)->Backdrop().pixelColor(24, 23), QColor(10, 20, 30));
}

TEST_F(PrefsDialogTest, ShowModalTicksTheUpdateBoxFromItsValueAndHandsItBack)
{
    PrefsDlg& dlg = PrefsDlg::instance();
    dlg.CBUpdAtStart = true;
    bool tickedWhileShown = false;
    // A zero-delay timer fires once ShowModal's event loop runs. It reads the box while the window
    // is shown, unticks it and presses OK, which ends the modal call.
    QTimer::singleShot(0, &Window(), [&] {
        tickedWhileShown = Window().CBUpdAtStart()->isChecked();
        Window().CBUpdAtStart()->setChecked(false);
        Window().PBOk()->click();
    });
    dlg.ShowModal();
    EXPECT_TRUE(tickedWhileShown);
    EXPECT_TRUE(dlg.Ok);
    EXPECT_FALSE(dlg.CBUpdAtStart);
    // After OK the value is handed back and the window is hidden again.
    EXPECT_FALSE(Window().isVisible());
}

namespace {

// The preferences window as one of the dialog windows of the shared tests.
class PrefsDialogWindow : public PrefsDialogTest {
public:
    static constexpr const char* kName = "Prefs";
    // Showing does not clear Ok, which is why SetUp clears it.
    static constexpr bool kShowingClearsTheAnswer = false;
    // One edit, RotationP2 set to 7.5, which EditsTaken counts once OK has copied it.
    static constexpr int kEdits = 1;

    void Open()
    {
        Shown();
        Window().show();
    }
    QWidget& Window() { return PrefsDialogTest::Window(); }
    // Keys go to the window itself, so Return and Escape reach its default and cancel handling.
    QWidget* KeyTarget() { return &Window(); }
    QPushButton* CancelButton() { return PrefsDialogTest::Window().PBCancel(); }
    bool& Answer() { return PrefsDlg::instance().Ok; }
    void Edit() { PrefsDialogTest::Window().CEditNum2()->SetValue(7.5); }
    int EditsTaken() const { return PrefsDlg::instance().RotationP2 == 7.5 ? 1 : 0; }
    // 2.0 is the value SetUp gives as the caller's choice.
    bool CallersChoiceKept() const { return PrefsDlg::instance().RotationP2 == 2.0; }
};

// Runs the shared key tests on this window under the suite name Settings/DialogKeys/Prefs.
INSTANTIATE_TYPED_TEST_SUITE_P(Settings, DialogKeys, PrefsDialogWindow, DialogWindowName);

} // namespace
