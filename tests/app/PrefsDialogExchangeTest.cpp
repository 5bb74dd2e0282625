/*
 * Drives the preferences command through its real window. A hook on PrefsDlg replaces only the
 * modal loop: it calls Init on the window, lets each test act on it, then clicks OK or Cancel. The
 * test then checks what App, RadudBasic, AutoLangModule and the fixture's main window kept. The
 * fixture gives each test a temporary picture folder, standard sky settings and an 8 by 8 dark
 * grey sky, so one pixel tells which picture is held. TearDown clears the hook and the automatic
 * language flag. A parameterised suite types out-of-range values under several locales and checks
 * that OK is refused with one message and that Escape leaves the settings unchanged.
 */
#include "ShellFixture.h"

#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "dialogs/BackdropCanvas.h"
#include "i18n/AutoLangModule.h"
#include "settings/PrefsDlg.h"
#include "settings/PrefsWindow.h"
#include "support/AnsweringDialogs.h"
#include "support/OkRefusal.h"
#include "support/RecordingFieldMessages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <ostream>
#include <string>

// The preferences command with the real dialog window: the hook stands in
// for the modal loop only, the user's actions go through the window.
class PrefsExchangeTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        App& app = App::instance();
        // Pictures are written to and read from the temporary folder, so each test starts with no
        // sky picture on disk and leaves none behind when the folder is destroyed.
        app.AppFolderPictures = folder.path();
        app.SkyBackgroundIsStandard = true;
        app.SkyPictAbsolutePath.clear();
        // The program's own rotations, which the fields allow.
        app.RotationP2 = 4.1;
        app.RotationP3 = 8.3;
        // The tests read pixel (1, 1), which lies inside both this 8 by 8 picture and the 30 by 30
        // one WritePicture makes, to tell which picture the main window holds.
        sky = QImage(8, 8, QImage::Format_RGB32);
        sky.fill(Qt::darkGray);
    }

    void TearDown() override
    {
        // Clearing the hook gives DoPrefs its own modal loop back for the next test, and resetting
        // Automatic undoes the tests that turn it on.
        PrefsDlg::ShowModalHook = nullptr;
        AutoLangModule::instance().Automatic = false;
        ShellTest::TearDown();
    }

    // Runs the command; user acts on the shown window, then OK or Cancel.
    void RunPrefs(const std::function<void(PrefsWindow&)>& user, bool ok)
    {
        // Init runs before the user's actions, as it would when the dialog is shown; the final
        // click on OK or Cancel ends the dialog, and DoPrefs then carries on as after the real
        // loop.
        PrefsDlg::ShowModalHook = [&](PrefsDlg& dlg) {
            PrefsWindow& window = dlg.Window();
            window.Init();
            user(window);
            (ok ? window.PBOk() : window.PBCancel())->click();
        };
        App::instance().DoPrefs();
    }

    // Writes a single-colour 30 by 30 PNG named sky.png into the temporary folder and returns its
    // path; a second call overwrites the same file.
    QString WritePicture(const QColor& colour)
    {
        QImage picture(30, 30, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = folder.filePath("sky.png");
        picture.save(path, "PNG");
        return path;
    }

    QTemporaryDir folder;
    // Bound at construction to the fixture window's Sky, so each check reads the picture the
    // window holds at that moment.
    QImage& sky = window.Sky;
    RecordingFieldMessages fieldMessages;
};

// Index 3 of the language list changes the texts at once and turns the automatic choice off;
// Cancel must undo both, back to Langage 0 and the English title.
TEST_F(PrefsExchangeTest, CancelAfterPickingGermanBringsEnglishAndTheAutomaticChoiceBack)
{
    AutoLangModule::instance().Automatic = true;
    bool germanWhileOpen = false;
    RunPrefs([&](PrefsWindow& window) {
        emit window.PPLangage()->activated(3);
        germanWhileOpen = RadudBasic::instance().texts().PrefsDlgTitle == "Einstellungen"
            && !AutoLangModule::instance().Automatic;
    }, false);
    EXPECT_TRUE(germanWhileOpen);
    EXPECT_EQ(RadudBasic::instance().Langage, 0);
    EXPECT_EQ(RadudBasic::instance().texts().PrefsDlgTitle, "Preferences");
    EXPECT_TRUE(AutoLangModule::instance().Automatic);
}

TEST_F(PrefsExchangeTest, OkKeepsTheLanguagePicked)
{
    AutoLangModule::instance().Automatic = true;
    // Index 2 leaves Langage at 1, one less than the list index, as the first assertion shows.
    RunPrefs([](PrefsWindow& window) { emit window.PPLangage()->activated(2); }, true);
    EXPECT_EQ(RadudBasic::instance().Langage, 1);
    EXPECT_FALSE(AutoLangModule::instance().Automatic);
    // Puts English back for the tests that follow, since OK made Langage 1 stick.
    RadudBasic::instance().Langage = 0;
    RadudBasic::instance().SetLangage();
}

TEST_F(PrefsExchangeTest, CancelPutsTheMainWindowsSkyPictureBack)
{
    AnsweringDialogs dialogs;
    // Every file request is answered with this green picture's path, so LoadBkPict loads it with
    // no user.
    dialogs.answer = WritePicture(QColor(0, 200, 100));
    bool pictureWhileOpen = false;
    RunPrefs([&](PrefsWindow& window) {
        window.LoadBkPict();
        pictureWhileOpen = sky.pixelColor(1, 1) == QColor(0, 200, 100);
    }, false);
    EXPECT_TRUE(pictureWhileOpen);
    // Cancel brings back both the dark grey picture and the standard-sky settings, and the main
    // window records no calls at all.
    EXPECT_EQ(sky.pixelColor(1, 1), QColor(Qt::darkGray));
    EXPECT_TRUE(App::instance().SkyBackgroundIsStandard);
    EXPECT_TRUE(App::instance().SkyPictAbsolutePath.isEmpty());
    EXPECT_TRUE(window.Calls.isEmpty());
}

TEST_F(PrefsExchangeTest, OkWithAPictureMakesItTheSky)
{
    AnsweringDialogs dialogs;
    dialogs.answer = WritePicture(QColor(0, 200, 100));
    QSignalSpy loaded(&App::instance(), &App::skyPictureLoaded);
    // With RunMode 1, OK ends with exactly one DoResize call on the main window, as checked below.
    window.RunMode = 1;
    // A click on the preferences canvas asks for a picture, which the dialogs set up above answer.
    RunPrefs([](PrefsWindow& prefs) { QTest::mouseClick(prefs.CnvPrefs(), Qt::LeftButton); }, true);
    App& app = App::instance();
    EXPECT_FALSE(app.SkyBackgroundIsStandard);
    EXPECT_EQ(app.SkyPictAbsolutePath, dialogs.answer);
    ASSERT_EQ(loaded.size(), 1);
    // The signal carries the loaded picture, which must be the green one written above.
    EXPECT_EQ(loaded[0][0].value<QImage>().pixelColor(1, 1), QColor(0, 200, 100));
    EXPECT_EQ(window.Calls, QStringList({"DoResize"}));
}

TEST_F(PrefsExchangeTest, OkCarriesSpacecraftAndDelayThrough)
{
    App& app = App::instance();
    app.SpaceCraft = 0;
    app.DelayToStart = 4;
    window.RunMode = 1;
    RunPrefs([](PrefsWindow& prefs) {
        // Clicking D(2) is expected to give SpaceCraft 2, and the delay field set to -2 hands 0 to
        // DelayToStart.
        QTest::mouseClick(prefs.D(2), Qt::LeftButton);
        prefs.CombiEditNumStd1()->SetValue(-2);
    }, true);
    EXPECT_EQ(app.SpaceCraft, 2);
    EXPECT_EQ(app.DelayToStart, 0);
}

// Holds one row of the out-of-range suite: the test name, the Langage and default locale to run
// under, a function that picks the field from the window, the text typed into it and the exact
// message expected.
struct PrefsOutOfRange {
    const char* name;
    int langage;
    QLocale::Language language;
    QLocale::Territory territory;
    CEditNum* (*field)(const PrefsWindow&);
    const char* typed;
    const char* message;

    // Makes googletest print a row by its name instead of by its raw bytes.
    friend void PrintTo(const PrefsOutOfRange& row, std::ostream* os) { *os << row.name; }
};

class PrefsOkOutOfRange : public PrefsExchangeTest, public ::testing::WithParamInterface<PrefsOutOfRange> {
protected:
    // Restores the system locale and English before the base TearDown, because each row changes
    // both globally.
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        RadudBasic::instance().Langage = 0;
        RadudBasic::instance().SetLangage();
        PrefsExchangeTest::TearDown();
    }
};

// A value its field calls out of range is refused at OK: one message naming
// the limit in the user's language, the window stays open on that field,
// its text selected; Escape then closes it and nothing is taken.
TEST_P(PrefsOkOutOfRange, IsRefusedAndEscapeTakesNothing)
{
    const PrefsOutOfRange& row = GetParam();
    QLocale::setDefault(QLocale(row.language, row.territory));
    RadudBasic::instance().Langage = row.langage;
    RadudBasic::instance().SetLangage();
    App& app = App::instance();
    app.RotationP2 = 4.1;
    app.RotationP3 = 8.3;
    app.DelayToStart = 3;
    window.RunMode = 1;
    OkRefusal refusal;
    PrefsDlg::ShowModalHook = [&](PrefsDlg& dlg) {
        PrefsWindow& prefs = dlg.Window();
        prefs.Init();
        // Shown so that key clicks reach the window and isVisible can tell whether Escape closed
        // it.
        prefs.show();
        CEditNum* field = row.field(prefs);
        // Selecting all makes the typed text replace the field's value instead of adding to it.
        field->EF()->selectAll();
        QTest::keyClicks(field->EF(), QString::fromLatin1(row.typed));
        // Messages caused by typing are dropped, so the count below holds only what pressing OK
        // produced.
        fieldMessages.clear();
        // The refusal record is kept and checked after DoPrefs returns.
        refusal = PressOkOver(prefs, *prefs.PBOk(), *field);
        QTest::keyClick(&prefs, Qt::Key_Escape);
        EXPECT_FALSE(prefs.isVisible());
    };
    app.DoPrefs();
    EXPECT_TRUE(refusal.Holds());
    ASSERT_EQ(fieldMessages.messages.size(), 1);
    EXPECT_EQ(fieldMessages.messages[0], QString::fromUtf8(row.message));
    // After Escape the dialog's Ok flag is false, and none of the three settings given above has
    // moved.
    EXPECT_FALSE(PrefsDlg::instance().Ok);
    EXPECT_EQ(app.RotationP2, 4.1);
    EXPECT_EQ(app.RotationP3, 8.3);
    EXPECT_EQ(app.DelayToStart, 3);
}

// The rotation rows give limits 1 to 10 in exponent form with six decimals. The delay row uses
// whole numbers up to 20. The French row expects the decimal comma and French text. The last
// lambda turns each row's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Fields, PrefsOkOutOfRange,
    ::testing::Values(
        PrefsOutOfRange{"SecondRotation", 0, QLocale::English, QLocale::UnitedStates,
                        [](const PrefsWindow& w) { return w.CEditNum2(); }, "12",
                        "The value (1.200000e+01) is greater than the maximum allowed (1.000000e+01)"},
        PrefsOutOfRange{"ThirdRotation", 0, QLocale::English, QLocale::UnitedStates,
                        [](const PrefsWindow& w) { return w.CEditNum3(); }, "0.5",
                        "The value (5.000000e-01) is less than the minimum allowed (1.000000e+00)"},
        PrefsOutOfRange{"Delay", 0, QLocale::English, QLocale::UnitedStates,
                        [](const PrefsWindow& w) { return w.CombiEditNumStd1()->EditNumC(); }, "25",
                        "The value (25) is greater than the maximum allowed (20)"},
        PrefsOutOfRange{"FrenchRotation", 1, QLocale::French, QLocale::France,
                        [](const PrefsWindow& w) { return w.CEditNum2(); }, "12",
                        "La valeur (1,200000e+01) est supérieure au maximum permi (1,000000e+01)"}),
    [](const auto& info) { return std::string(info.param.name); });
