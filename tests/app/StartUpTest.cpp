#include "ShellFixture.h"

#include "app/MainMenuBar.h"
#include "i18n/AutoLangModule.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>

TEST_F(ShellTest, StartUpRunsInItsOrder)
{
    App& app = App::instance();
    const QString dataRoot = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString configRoot = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir(dataRoot).removeRecursively();
    QDir(configRoot + "/Vantorelle").removeRecursively();
    QSignalSpy languageSet(&RadudBasic::instance(), &RadudBasic::languageChanged);
    RadudBasic::instance().CalculConditionsHaveChanged = true;
    ShellSeams::AvailableScreenSize = [] { return QSize(1440, 900); };

    app.Event_Open();

    // Folders made, the preferences file named inside its folder.
    EXPECT_TRUE(QDir(dataRoot + "/Inits").exists());
    EXPECT_TRUE(QDir(dataRoot + "/Pictures").exists());
    EXPECT_TRUE(QDir(configRoot + "/Vantorelle").exists());
    EXPECT_EQ(app.PrefFile, configRoot + "/Vantorelle/MacPrefsOrbivelle.txt");
    EXPECT_EQ(app.PrefVersion, 8);

    // English first, then the automatic language, then once more after the
    // preferences were read.
    EXPECT_EQ(languageSet.count(), 3);
    EXPECT_TRUE(AutoLangModule::instance().Automatic);

    EXPECT_EQ(app.Orientation, 1);
    EXPECT_DOUBLE_EQ(app.Longueur, 135.0);
    EXPECT_EQ(app.Color1, QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(app.RotationP3, 8.3);
    EXPECT_DOUBLE_EQ(app.ScreenFactor, 0.75);
    EXPECT_FALSE(RadudBasic::instance().CalculConditionsHaveChanged);
    EXPECT_TRUE(app.SkyBackgroundIsStandard);

    // The menus were updated: the empty Inits folder hides From file, the
    // introduction hides the Action menu.
    EXPECT_FALSE(MainMenuBar::instance().Item("CIFromFileMenu")->isVisible());
    EXPECT_FALSE(MainMenuBar::instance().Item("ToolMenu")->isVisible());

    // The window: shown first, titled, sky painted before the introduction
    // is built, and the step loop opened last.
    EXPECT_EQ(window.Calls,
              QStringList({"ShowFullScreen", "SetTitle", "SetSkyPicture", "InitIndroduction"}));
    EXPECT_EQ(window.Title, App::TitleText());
    EXPECT_TRUE(window.Timer);
    EXPECT_TRUE(window.MayGo);
}

TEST(StartUp, TitleHasTwoBlanksBeforeTheVersion)
{
    const QString expected = QStringLiteral("Orbivelle  Version %1.%2.%3 (Build %4)")
                                 .arg(ORBIVELLE_VERSION_MAJOR)
                                 .arg(ORBIVELLE_VERSION_MINOR)
                                 .arg(ORBIVELLE_VERSION_PATCH)
                                 .arg(ORBIVELLE_BUILD_NUMBER);
    EXPECT_EQ(App::TitleText(), expected);
    EXPECT_TRUE(App::TitleText().startsWith("Orbivelle  Version "));
}

TEST(StartUp, ScreenFactorFromTheAvailableDiagonal)
{
    EXPECT_DOUBLE_EQ(App::ScreenFactorFor(1920, 1200), 1.0);
    EXPECT_DOUBLE_EQ(App::ScreenFactorFor(1440, 900), 0.75);
    EXPECT_NEAR(App::ScreenFactorFor(1280, 800), 2.0 / 3.0, 1e-15);
    // 2560 x 1440: sqrt(8626176) / sqrt(5126400) = 1.29720...
    EXPECT_NEAR(App::ScreenFactorFor(2560, 1440), 1.2972, 1e-4);
    EXPECT_DOUBLE_EQ(App::ScreenFactorFor(0, 0), 1.0);
    // Large screens do not overflow.
    EXPECT_NEAR(App::ScreenFactorFor(40000, 25000), 40000.0 / 1920.0, 1e-9);
}
