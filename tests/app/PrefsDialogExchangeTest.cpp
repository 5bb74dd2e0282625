#include "ShellFixture.h"

#include "controls/CombiEditNumStd.h"
#include "dialogs/BackdropCanvas.h"
#include "i18n/AutoLangModule.h"
#include "settings/PrefsDlg.h"
#include "settings/PrefsWindow.h"
#include "support/AnsweringDialogs.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The preferences command with the real dialog window: the hook stands in
// for the modal loop only, the user's actions go through the window.
class PrefsExchangeTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        App& app = App::instance();
        app.AppFolderPictures = folder.path();
        app.SkyBackgroundIsStandard = true;
        app.SkyPictAbsolutePath.clear();
        sky = QImage(8, 8, QImage::Format_RGB32);
        sky.fill(Qt::darkGray);
    }

    void TearDown() override
    {
        PrefsDlg::ShowModalHook = nullptr;
        AutoLangModule::instance().Automatic = false;
        ShellTest::TearDown();
    }

    // Runs the command; user acts on the shown window, then OK or Cancel.
    void RunPrefs(const std::function<void(PrefsWindow&)>& user, bool ok)
    {
        PrefsDlg::ShowModalHook = [&](PrefsDlg& dlg) {
            PrefsWindow& window = dlg.Window();
            window.Init();
            user(window);
            (ok ? window.PBOk() : window.PBCancel())->click();
        };
        App::instance().DoPrefs();
    }

    QString WritePicture(const QColor& colour)
    {
        QImage picture(30, 30, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = folder.filePath("sky.png");
        picture.save(path, "PNG");
        return path;
    }

    QTemporaryDir folder;
    QImage& sky = window.Sky;
};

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
    RunPrefs([](PrefsWindow& window) { emit window.PPLangage()->activated(2); }, true);
    EXPECT_EQ(RadudBasic::instance().Langage, 1);
    EXPECT_FALSE(AutoLangModule::instance().Automatic);
    RadudBasic::instance().Langage = 0;
    RadudBasic::instance().SetLangage();
}

TEST_F(PrefsExchangeTest, CancelPutsTheMainWindowsSkyPictureBack)
{
    AnsweringDialogs dialogs;
    dialogs.answer = WritePicture(QColor(0, 200, 100));
    bool pictureWhileOpen = false;
    RunPrefs([&](PrefsWindow& window) {
        window.LoadBkPict();
        pictureWhileOpen = sky.pixelColor(1, 1) == QColor(0, 200, 100);
    }, false);
    EXPECT_TRUE(pictureWhileOpen);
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
    window.RunMode = 1;
    RunPrefs([](PrefsWindow& prefs) { QTest::mouseClick(prefs.CnvPrefs(), Qt::LeftButton); }, true);
    App& app = App::instance();
    EXPECT_FALSE(app.SkyBackgroundIsStandard);
    EXPECT_EQ(app.SkyPictAbsolutePath, dialogs.answer);
    ASSERT_EQ(loaded.size(), 1);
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
        QTest::mouseClick(prefs.D(2), Qt::LeftButton);
        prefs.CombiEditNumStd1()->SetValue(-2);
    }, true);
    EXPECT_EQ(app.SpaceCraft, 2);
    EXPECT_EQ(app.DelayToStart, 0);
}
