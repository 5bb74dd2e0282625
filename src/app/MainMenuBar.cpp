/*
 * Builds the program's single menu bar from a static table of rows and wires its items to App
 * commands by name. The constructor builds the five top-level menus one at a time, each pass
 * walking the whole item table. It then binds each command-table row to the action whose
 * objectName matches, attaches the recent-files submenu and listens for language changes. Every
 * later lookup goes through Item(), so the names in the item table, the object names and the
 * command-table names must agree. The table texts stand until SetTexts replaces them with the
 * current language's.
 */
#include "app/MainMenuBar.h"

#include "app/App.h"
#include "app/RecentFilesMenu.h"
#include "i18n/RadudBasic.h"
#include "update/UpdateTexts.h"

#include <QHash>
#include <QMenu>
#include <QPointer>

namespace {

using R = QAction::MenuRole;

// Title rows have no shortcut and no role; IsMenu makes BuildMenu create a QMenu, on the bar when
// the parent is null or inside another menu otherwise.
MenuItemSpec Menu(const char* name, const char* parent, const char* text)
{
    return {name, parent, "", text, QAction::NoRole, true};
}

// Ordinary items and separators. A text of "-" makes BuildMenu add a separator, and an empty
// shortcut yields an empty key sequence, which means no shortcut.
MenuItemSpec Entry(const char* name, const char* parent, const char* shortcut, const char* text,
                   R role = QAction::NoRole)
{
    return {name, parent, shortcut, text, role, false};
}

std::vector<MenuItemSpec> BuildItemTable()
{
    // Row order is build order: each top-level title comes before its items and a submenu row
    // before its entries, because BuildMenu finds parents only among menus it has already made.
    std::vector<MenuItemSpec> t;
    t.push_back(Menu("FichierMenu", nullptr, "File"));
    t.push_back(Entry("SaveCIMenu", "FichierMenu", "Ctrl+S", "Save conditions of calculation..."));
    t.push_back(Menu("MenuOpenRecent", "FichierMenu", "Open recents..."));
    // The fifteen recent-file slots, each bound under the same name to SubMenu0_Action through
    // SubMenu14_Action in the command table.
    static const char* const kRecent[15] = {"SubMenu0", "SubMenu1", "SubMenu2", "SubMenu3",
        "SubMenu4", "SubMenu5", "SubMenu6", "SubMenu7", "SubMenu8", "SubMenu9", "SubMenu10",
        "SubMenu11", "SubMenu12", "SubMenu13", "SubMenu14"};
    for (const char* name : kRecent)
        t.push_back(Entry(name, "MenuOpenRecent", "", "Untitled"));
    t.push_back(Entry("UntitledSeparator", "MenuOpenRecent", "", "-"));
    t.push_back(Entry("MenuSuppress", "MenuOpenRecent", "", "Delete recents files entries"));
    t.push_back(Entry("SavePictMenu", "FichierMenu", "Ctrl+Shift+S", "Save picture..."));
    t.push_back(Entry("UntitledSeparator1", "FichierMenu", "", "-"));
    t.push_back(Entry("FilePrtOptions", "FichierMenu", "", "Printer options..."));
    // "Quitter" is only the starting text; SetTexts replaces it through QuitItemText.
    t.push_back(Entry("FileQuit", "FichierMenu", "Ctrl+Q", "Quitter", QAction::QuitRole));

    t.push_back(Menu("EditMenu", nullptr, "Edit"));
    t.push_back(Entry("EditUndo", "EditMenu", "Ctrl+Z", "Undo"));
    t.push_back(Entry("UntitledMenu1", "EditMenu", "", "-"));
    t.push_back(Entry("EditCut", "EditMenu", "Ctrl+X", "Cut"));
    t.push_back(Entry("EditCopy", "EditMenu", "Ctrl+C", "Copy"));
    t.push_back(Entry("EditPaste", "EditMenu", "Ctrl+V", "Paste"));
    t.push_back(Entry("EditEffacer", "EditMenu", "", "Clear"));
    t.push_back(Entry("UntitledMenu0", "EditMenu", "", "-"));
    t.push_back(Entry("EditSelectAll", "EditMenu", "Ctrl+A", "Select All"));

    t.push_back(Menu("CIMenu", nullptr, "Initial Conditions"));
    t.push_back(Entry("CILagrangeMenu", "CIMenu", "", "Lagrange"));
    t.push_back(Entry("CIChencinerMenu", "CIMenu", "", "The 8 orbits"));
    t.push_back(Entry("CICrissMenu", "CIMenu", "", "Criss-cross orbits"));
    t.push_back(Entry("PythagoreMenu", "CIMenu", "", "The Pythagorean problem"));
    t.push_back(Entry("SolaireMenu", "CIMenu", "", "Sun-Earth-Jupiter orbits"));
    t.push_back(Entry("CIFromFileMenu", "CIMenu", "", "From file..."));
    t.push_back(Entry("CIModMenu", "CIMenu", "", "Change the conditions of calculation..."));

    t.push_back(Menu("ToolMenu", nullptr, "Action"));
    t.push_back(Entry("ToolGo", "ToolMenu", "Ctrl+G", "Start"));
    t.push_back(Entry("ToolStop", "ToolMenu", "Ctrl+K", "Stop"));
    t.push_back(Entry("UntitledSeparator2", "ToolMenu", "", "-"));
    t.push_back(Entry("IntroMenu", "ToolMenu", "Ctrl+I", "Introduction"));

    t.push_back(Menu("AideMenu", nullptr, "Help"));
    t.push_back(Entry("AideHelp", "AideMenu", "F1", "Orbivelle help..."));
    t.push_back(Entry("UntitledSeparator3", "AideMenu", "", "-"));
    t.push_back(Entry("ShowHideTimeMenu", "AideMenu", "Ctrl+T", "Show/Hide Time Window"));
    t.push_back(Entry("AidePreferences", "AideMenu", "", "Preferences...", QAction::PreferencesRole));
    t.push_back(Entry("UntitledSeparator0", "AideMenu", "", "-"));
    t.push_back(Entry("AideApropos", "AideMenu", "", "About Orbivelle...", QAction::AboutRole));
    t.push_back(Entry("MenuCheckUpdate", "AideMenu", "", "Check for update",
                      QAction::ApplicationSpecificRole));
    return t;
}

// QPointer drops to null when the bar is deleted, so instance() then makes a new bar instead of
// returning a dangling reference.
QPointer<MainMenuBar> theBar;

// The Quit item is the platform's and not one of the program's texts: the
// desktop names it in the user's language, and this menu bar is that desktop.
QString QuitItemText(int langage)
{
    // Indexed by the language number 0 to 2; SetTexts returns early for any other value before
    // calling this.
    static const char* const kQuit[] = {"Quit", "Quitter", "Beenden"};
    return QString::fromLatin1(kQuit[langage]);
}

} // namespace

const std::vector<MenuItemSpec>& MainMenuBar::Items()
{
    // Built on the first call and kept for the program's lifetime; the row strings are literals,
    // so the stored pointers stay valid.
    static const std::vector<MenuItemSpec> items = BuildItemTable();
    return items;
}

const std::vector<MenuCommand>& MainMenuBar::CommandTable()
{
    // Each name must match an action that has already been built, because Item() returns nullptr
    // for an unknown name. The EditMenu items and FileQuit have no row here.
    static const std::vector<MenuCommand> table = {
        {"AidePreferences", &App::AidePreferences_Action},
        {"AideApropos", &App::AideApropos_Action},
        {"FilePrtOptions", &App::FilePrtOptions_Action},
        {"SubMenu0", &App::SubMenu0_Action},
        {"SubMenu1", &App::SubMenu1_Action},
        {"SubMenu2", &App::SubMenu2_Action},
        {"SubMenu3", &App::SubMenu3_Action},
        {"SubMenu4", &App::SubMenu4_Action},
        {"SubMenu5", &App::SubMenu5_Action},
        {"SubMenu6", &App::SubMenu6_Action},
        {"SubMenu7", &App::SubMenu7_Action},
        {"SubMenu8", &App::SubMenu8_Action},
        {"SubMenu9", &App::SubMenu9_Action},
        {"MenuSuppress", &App::MenuSuppress_Action},
        {"MenuCheckUpdate", &App::MenuCheckUpdate_Action},
        {"ToolGo", &App::ToolGo_Action},
        {"ToolStop", &App::ToolStop_Action},
        {"CILagrangeMenu", &App::CILagrangeMenu_Action},
        {"CIChencinerMenu", &App::CIChencinerMenu_Action},
        {"SaveCIMenu", &App::SaveCIMenu_Action},
        {"CIFromFileMenu", &App::CIFromFileMenu_Action},
        {"CIModMenu", &App::CIModMenu_Action},
        {"SavePictMenu", &App::SavePictMenu_Action},
        {"IntroMenu", &App::IntroMenu_Action},
        {"ShowHideTimeMenu", &App::ShowHideTimeMenu_Action},
        {"CICrissMenu", &App::CICrissMenu_Action},
        {"PythagoreMenu", &App::PythagoreMenu_Action},
        {"SolaireMenu", &App::SolaireMenu_Action},
        {"AideHelp", &App::AideHelp_Action},
        {"SubMenu10", &App::SubMenu10_Action},
        {"SubMenu11", &App::SubMenu11_Action},
        {"SubMenu12", &App::SubMenu12_Action},
        {"SubMenu13", &App::SubMenu13_Action},
        {"SubMenu14", &App::SubMenu14_Action},
    };
    return table;
}

MainMenuBar& MainMenuBar::instance()
{
    if (!theBar)
        theBar = new MainMenuBar();
    return *theBar;
}

MainMenuBar::MainMenuBar()
{
    setObjectName(QStringLiteral("MainMenuBar"));
    // Menus live in the window, where both users and key presses reach them
    // the same way on every desktop.
    setNativeMenuBar(false);
    // The menus must exist before AddMenuHandlers, which finds each action by its object name; the
    // order of these five calls sets the bar's left-to-right order.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    AddMenuHandlers();
    // Made after the menus, so the recent-files submenu and its SubMenu entries already exist when
    // it is given the bar.
    m_recentFiles = new RecentFilesMenu(*this);
    // SetTexts is not called here: the table texts show until the first languageChanged signal or
    // an explicit call.
    connect(&RadudBasic::instance(), &RadudBasic::languageChanged, this, &MainMenuBar::SetTexts);
}

void MainMenuBar::Untitled0() { BuildMenu("FichierMenu"); }
void MainMenuBar::Untitled1() { BuildMenu("EditMenu"); }
void MainMenuBar::Untitled2() { BuildMenu("CIMenu"); }
void MainMenuBar::Untitled3() { BuildMenu("ToolMenu"); }
void MainMenuBar::Untitled4() { BuildMenu("AideMenu"); }

// Builds one top-level menu and everything under it, in table order, so a
// menu always exists before its items.
void MainMenuBar::BuildMenu(const char* menuName)
{
    // Local to one top-level menu, so only menus built in this pass can be found as parents.
    QHash<QString, QMenu*> menus;
    // True from the matching title row until the next title row; e.g. for "EditMenu" it covers
    // EditUndo through EditSelectAll and skips every other row.
    bool inside = false;
    for (const MenuItemSpec& spec : Items()) {
        if (!spec.Parent) {
            inside = qstrcmp(spec.Name, menuName) == 0;
            if (!inside)
                continue;
            QMenu* menu = addMenu(QString::fromUtf8(spec.Text));
            menu->setObjectName(QString::fromUtf8(spec.Name));
            // Naming the menu action as well lets Item() reach a menu, since
            // findChildren<QAction*> returns actions, not the QMenu itself.
            menu->menuAction()->setObjectName(QString::fromUtf8(spec.Name));
            menus.insert(QString::fromUtf8(spec.Name), menu);
            continue;
        }
        if (!inside)
            continue;
        // The parent must be a title or submenu earlier in the same block; an unknown parent name
        // gives nullptr from the hash.
        QMenu* parent = menus.value(QString::fromUtf8(spec.Parent));
        if (spec.IsMenu) {
            QMenu* menu = parent->addMenu(QString::fromUtf8(spec.Text));
            menu->setObjectName(QString::fromUtf8(spec.Name));
            menu->menuAction()->setObjectName(QString::fromUtf8(spec.Name));
            menus.insert(QString::fromUtf8(spec.Name), menu);
            continue;
        }
        QAction* action = nullptr;
        if (qstrcmp(spec.Text, "-") == 0) {
            action = parent->addSeparator();
        } else {
            action = parent->addAction(QString::fromUtf8(spec.Text));
            action->setShortcut(QKeySequence(QString::fromUtf8(spec.Shortcut)));
            // The menus belong to the whole program: a shortcut works while
            // the time window has the focus too (a modal box still blocks
            // it, and a text field keeps its own editing keys).
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
        // Separators are named too, so every row of the table can be found through Item().
        action->setObjectName(QString::fromUtf8(spec.Name));
        action->setMenuRole(spec.Role);
    }
}

void MainMenuBar::AddMenuHandlers()
{
    for (const MenuCommand& row : CommandTable()) {
        QAction* action = Item(QString::fromUtf8(row.Name));
        const auto handler = row.Handler;
        // The handler's bool result is discarded, and App::instance() is looked up each time the
        // item is triggered, not when connecting.
        connect(action, &QAction::triggered, this, [handler] { (App::instance().*handler)(); });
    }
    // Quit is bound here on its own, outside the command table, and goes to RequestQuit.
    connect(Item(QStringLiteral("FileQuit")), &QAction::triggered, this,
            [] { App::instance().RequestQuit(); });
}

QAction* MainMenuBar::Item(const QString& name) const
{
    // Searches all descendants by object name, so items inside submenus are found too; the first
    // match is used, and nullptr is returned when there is none.
    const auto all = findChildren<QAction*>(name);
    return all.isEmpty() ? nullptr : all.first();
}

void MainMenuBar::SetTexts()
{
    const RadudBasic& radud = RadudBasic::instance();
    // Languages are numbered 0 to 2; any other value leaves every text as it was.
    if (radud.Langage < 0 || radud.Langage > 2)
        return;
    const InterfaceTexts& texts = radud.texts();
#define ORBIVELLE_SET_MENU_TEXT(name) Item(QStringLiteral(#name))->setText(texts.name);
    // Expands to one setText per listed name, taking the InterfaceTexts member that has the same
    // name.
    ORBIVELLE_MENU_TEXTS(ORBIVELLE_SET_MENU_TEXT)
#undef ORBIVELLE_SET_MENU_TEXT
    Item(QStringLiteral("AideApropos"))->setText(texts.AideApropos);
    // This text comes from the update texts rather than the interface texts.
    Item(QStringLiteral("MenuCheckUpdate"))->setText(updateTexts().MenuCheckUpdate);
    Item(QStringLiteral("FileQuit"))->setText(QuitItemText(radud.Langage));
}
