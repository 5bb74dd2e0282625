/*
 * Tests the MainMenuBar singleton: its items and five menus, the table binding commands to items,
 * shortcuts, roles and texts in each language. It also tests App::UpdateMenus and the menu
 * commands acting on the shell fixture's fake window. Items are found by object name through
 * item().
 */
#include "ShellFixture.h"

#include "app/MainMenuBar.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

namespace {

QAction* item(const char* name)
{
    return MainMenuBar::instance().Item(QString::fromUtf8(name));
}

} // namespace

TEST(MenuBar, HasFiftyFourItemsInFiveMenus)
{
    // Every one of the 54 listed items must also be found by its name.
    EXPECT_EQ(MainMenuBar::Items().size(), 54u);
    const auto menus = MainMenuBar::instance().actions();
    ASSERT_EQ(menus.size(), 5);
    const char* const titles[] = {"FichierMenu", "EditMenu", "CIMenu", "ToolMenu", "AideMenu"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(menus[i]->objectName(), QString::fromUtf8(titles[i]));
    for (const MenuItemSpec& spec : MainMenuBar::Items())
        EXPECT_NE(item(spec.Name), nullptr) << spec.Name;
}

TEST(MenuBar, CommandTableBindsThirtyFourItemsInOrder)
{
    const auto& table = MainMenuBar::CommandTable();
    // 34 items carry commands; the sampled positions pin the table's order.
    ASSERT_EQ(table.size(), 34u);
    EXPECT_STREQ(table.front().Name, "AidePreferences");
    EXPECT_STREQ(table[3].Name, "SubMenu0");
    EXPECT_STREQ(table[15].Name, "ToolGo");
    EXPECT_STREQ(table[28].Name, "AideHelp");
    EXPECT_STREQ(table.back().Name, "SubMenu14");
    for (const MenuCommand& row : table)
        EXPECT_NE(item(row.Name), nullptr) << row.Name;
}

TEST(MenuBar, ShortcutsAreTheControlKeyFormsAndHelpIsF1)
{
    // Commands use Ctrl forms and help uses F1; an empty sequence means the item has no shortcut.
    const struct {
        const char* name;
        QKeySequence keys;
    } cases[] = {
        {"SaveCIMenu", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"SavePictMenu", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"FileQuit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"ToolGo", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {"ToolStop", QKeySequence(Qt::CTRL | Qt::Key_K)},
        {"IntroMenu", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"ShowHideTimeMenu", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"AideHelp", QKeySequence(Qt::Key_F1)},
        {"EditSelectAll", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"CILagrangeMenu", QKeySequence()},
        {"AidePreferences", QKeySequence()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(item(c.name)->shortcut(), c.keys) << c.name;
}

TEST(MenuBar, RolesOfTheSpecialItems)
{
    // Only these three carry special roles, which Qt uses to place them in a platform application
    // menu; other items such as ToolGo keep NoRole.
    EXPECT_EQ(item("FileQuit")->menuRole(), QAction::QuitRole);
    EXPECT_EQ(item("AidePreferences")->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(item("AideApropos")->menuRole(), QAction::AboutRole);
    EXPECT_EQ(item("ToolGo")->menuRole(), QAction::NoRole);
}

TEST(MenuBar, TextsFollowTheLanguageAndQuitIsNamedInIt)
{
    struct Expect {
        int langage;
        const char* saveCI;
        const char* file;
        const char* about;
        const char* quit;
    };
    // The About text is only compared in English, since the other rows hold null there.
    const Expect cases[] = {
        {0, "Save conditions of calculation...", "File", "About Orbivelle...", "Quit"},
        {1, "Enregistrer les conditions du calcul...", "&Fichier", nullptr, "Quitter"},
        {2, "Berechnungsbedingungen sichern...", "Ablage", nullptr, "Beenden"},
    };
    RadudBasic& radud = RadudBasic::instance();
    // Built before any language change, so the checks show that an existing bar follows
    // SetLangage.
    MainMenuBar::instance();
    for (const Expect& c : cases) {
        radud.Langage = c.langage;
        radud.SetLangage();
        EXPECT_EQ(item("SaveCIMenu")->text(), QString::fromUtf8(c.saveCI));
        EXPECT_EQ(item("FichierMenu")->text(), QString::fromUtf8(c.file));
        if (c.about) {
            EXPECT_EQ(item("AideApropos")->text(), QString::fromUtf8(c.about));
        }
        EXPECT_EQ(item("FileQuit")->text(), QString::fromUtf8(c.quit));
        // Quit keeps Ctrl+Q in every language.
        EXPECT_EQ(item("FileQuit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
// For each name in the list, the item's text must equal the texts field of the same name.
#define CHECK_TEXT(name) EXPECT_EQ(item(#name)->text(), radud.texts().name) << #name;
        ORBIVELLE_MENU_TEXTS(CHECK_TEXT)
#undef CHECK_TEXT
    }
    // An index outside the three languages keeps the last texts.
    radud.Langage = 7;
    radud.SetLangage();
    // Index 7 leaves the German texts of the last case in place.
    EXPECT_EQ(item("SaveCIMenu")->text(), QStringLiteral("Berechnungsbedingungen sichern..."));
    radud.Langage = 0;
    radud.SetLangage();
}

TEST_F(ShellTest, UpdateMenusShowsFromFileOnlyForAnInitsFolderWithAnEntry)
{
    QTemporaryDir root;
    App& app = App::instance();
    const QString inits = root.path() + "/Inits";

    // The From file item stays hidden for an empty path, a missing folder or an empty folder. It
    // shows once the folder holds any entry, whether a subfolder or a file.
    app.AppFolderCI = QString();
    app.UpdateMenus();
    EXPECT_FALSE(item("CIFromFileMenu")->isVisible());

    app.AppFolderCI = inits; // does not exist
    app.UpdateMenus();
    EXPECT_FALSE(item("CIFromFileMenu")->isVisible());

    QDir().mkpath(inits);
    app.UpdateMenus();
    EXPECT_FALSE(item("CIFromFileMenu")->isVisible());

    QDir().mkpath(inits + "/sub");
    app.UpdateMenus();
    EXPECT_TRUE(item("CIFromFileMenu")->isVisible());

    QDir(inits + "/sub").removeRecursively();
    QFile other(inits + "/notes.dat");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    app.UpdateMenus();
    EXPECT_TRUE(item("CIFromFileMenu")->isVisible());
}

TEST_F(ShellTest, UpdateMenusFollowsTheConditionsFlagAndTheMode)
{
    App& app = App::instance();
    for (int mode : {0, 1, 2}) {
        for (bool changed : {false, true}) {
            window.RunMode = mode;
            RadudBasic::instance().CalculConditionsHaveChanged = changed;
            app.UpdateMenus();
            // The save item shows exactly when conditions changed, and the tools menu only in mode
            // 1.
            EXPECT_EQ(item("SaveCIMenu")->isVisible(), changed);
            EXPECT_EQ(item("ToolMenu")->isVisible(), mode == 1) << mode;
        }
    }
}

TEST_F(ShellTest, UpdateMenusLeavesTheRunItemsAlone)
{
    // Hidden by hand, to show that UpdateMenus does not touch these two items.
    item("CIModMenu")->setVisible(false);
    item("ShowHideTimeMenu")->setVisible(false);
    window.RunMode = 1;
    App::instance().UpdateMenus();
    EXPECT_FALSE(item("CIModMenu")->isVisible());
    EXPECT_FALSE(item("ShowHideTimeMenu")->isVisible());
}

TEST_F(ShellTest, ChoosingAPresetStopsTheLoopAndSetsItUp)
{
    window.Timer = window.MayGo = window.TimeVisible = true;
    // A preset stops the loop and hides the time window before starting; the solar preset below
    // keeps the time window shown.
    item("CILagrangeMenu")->trigger();
    EXPECT_FALSE(window.Timer);
    EXPECT_FALSE(window.MayGo);
    EXPECT_FALSE(window.TimeVisible);
    EXPECT_EQ(window.Calls.last(), QStringLiteral("StartLagrange"));
}

TEST_F(ShellTest, TheSolarPresetKeepsTheTimeWindow)
{
    window.Timer = window.MayGo = window.TimeVisible = true;
    item("SolaireMenu")->trigger();
    EXPECT_FALSE(window.Timer);
    EXPECT_TRUE(window.TimeVisible);
    EXPECT_EQ(window.Calls.last(), QStringLiteral("StartSolaire"));
}

TEST_F(ShellTest, GoAndStopFromTheMenu)
{
    item("ToolGo")->trigger();
    EXPECT_TRUE(window.Timer);
    item("ToolStop")->trigger();
    EXPECT_FALSE(window.Timer);
}

TEST_F(ShellTest, IntroductionRedrawsTheSkyStopsRebuildsAndGoes)
{
    window.RunMode = 1;
    item("IntroMenu")->trigger();
    // The sky is redrawn first, then the loop stops, then the introduction is rebuilt; the timer
    // shows it was started again.
    EXPECT_EQ(window.Calls.mid(0, 3),
              QStringList({"SetSkyPicture", "KillStep", "InitIndroduction"}));
    EXPECT_TRUE(window.Timer);
    EXPECT_TRUE(window.MayGo);
}

TEST_F(ShellTest, ShowHideTimeToggles)
{
    item("ShowHideTimeMenu")->trigger();
    EXPECT_TRUE(window.TimeVisible);
    item("ShowHideTimeMenu")->trigger();
    EXPECT_FALSE(window.TimeVisible);
}
