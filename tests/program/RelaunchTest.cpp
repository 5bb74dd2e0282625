#include "ProgramFixture.h"

#include "support/ScrambledSettings.h"

#include "i18n/AutoLangModule.h"
#include "i18n/RadudBasic.h"
#include "settings/PrefsDlg.h"
#include "update/FeedFetch.h"
#include "update/SparkleModule.h"
#include "update/UpdateTexts.h"

#include <QImage>

namespace {

// The settings the user chose, written by the program, come back in the
// window at the next launch: the user's sky under the introduction and the
// chosen language in the menus.
TEST_F(ProgramTest, UsersSkyAndLanguageComeBackAtTheNextLaunch)
{
    App& app = App::instance();
    const QString skyPath = QDir(app.AppFolderPictures).filePath("my sky.png");
    QImage sky(64, 40, QImage::Format_RGB32);
    sky.fill(QColor(12, 200, 34));
    ASSERT_TRUE(sky.save(skyPath));
    app.SkyBackgroundIsStandard = false;
    app.SkyPictAbsolutePath = skyPath;
    radud().Langage = 2;
    AutoLangModule::instance().Automatic = false;
    ASSERT_TRUE(app.WritePreferences());

    Quit();
    ScrambleSettings(app);
    Start();

    EXPECT_FALSE(app.SkyBackgroundIsStandard);
    EXPECT_FALSE(window().SkyPict.isNull());
    const QImage& backdrop = window().Win()->Backdrop();
    ASSERT_FALSE(backdrop.isNull());
    for (const QPoint& at : {QPoint(2, 2), QPoint(backdrop.width() / 2, backdrop.height() - 3)})
        EXPECT_EQ(backdrop.pixelColor(at), QColor(12, 200, 34)) << at.x() << ", " << at.y();
    EXPECT_EQ(window().SavedBackdrop.pixelColor(5, 5), QColor(12, 200, 34));

    EXPECT_EQ(radud().Langage, 2);
    EXPECT_EQ(Item("FichierMenu")->text(), radud().texts().FichierMenu);
    EXPECT_NE(radud().texts().FichierMenu, QStringLiteral("File"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

// A first launch writes the defaults; a new launch over that file, whatever
// the process held before, shows the standard sky in English.
TEST_F(ProgramTest, SecondLaunchOverTheDefaultsIsAFirstLaunchAgain)
{
    Quit();
    ScrambleSettings(App::instance());
    Start();
    EXPECT_TRUE(App::instance().SkyBackgroundIsStandard);
    EXPECT_EQ(radud().Langage, 0);
    EXPECT_EQ(Item("FichierMenu")->text(), QStringLiteral("File"));
    EXPECT_EQ(OpenRecentModule_200::instance().NbrRecents, 0);
    EXPECT_EQ(App::instance().DelayToStart, 0);
}

// Ticking "check for updates at start" in Preferences changes nothing in
// this run; the next launch checks at once.
TEST_F(ProgramTest, TheCheckAtStartChosenInPreferencesRunsAtTheNextLaunch)
{
    SparkleModule& module = SparkleModule::instance();
    QList<QUrl> fetched;
    UpdateSeams::FetchFeed = [&](const QUrl& url, const FeedProgress&, const FeedDone&) { fetched << url; };
    UpdateSeams::TlsAvailable = [] { return true; };
    PrefsDlg::ShowModalHook = [](PrefsDlg& dlg) {
        dlg.CBUpdAtStart = true;
        dlg.Ok = true;
    };
    Command("AidePreferences");
    PrefsDlg::ShowModalHook = nullptr;
    EXPECT_TRUE(module.CheckAtStart);
    EXPECT_TRUE(fetched.isEmpty());

    Quit();
    ScrambleSettings(App::instance());
    module.CheckAtStart = false;
    module.Reset(); // a new process starts its updater anew
    messages.shown.clear();
    Start();
    const QStringList shown = [&] {
        QStringList texts;
        for (const auto& box : messages.shown)
            texts << box.text;
        return texts;
    }();
    UpdateSeams::Reset();
    module.Reset();

    EXPECT_TRUE(module.CheckAtStart);
    EXPECT_EQ(fetched, QList<QUrl>{QUrl(module.FeedAddress)});
    EXPECT_EQ(shown, QStringList{updateTexts().StrWarningForUpdate});
}

} // namespace
