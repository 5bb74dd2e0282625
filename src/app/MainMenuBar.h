#pragma once

#include <QAction>
#include <QMenuBar>

#include <vector>

class App;
class RecentFilesMenu;

// One row of the menu bar: an item, where it hangs, its shortcut in the
// portable text form ("Ctrl+S"), its text before the first language is set
// and its role. A parent of nullptr is the bar itself.
struct MenuItemSpec {
    const char* Name;
    const char* Parent;
    const char* Shortcut;
    const char* Text;
    QAction::MenuRole Role = QAction::NoRole;
    bool IsMenu = false;
};

// One row of the command table: an item's name and the App command it runs.
struct MenuCommand {
    const char* Name;
    bool (App::*Handler)();
};

// The one menu bar: five menus, every item reached by its name (the action's
// objectName; a menu is reached through its menu action). Built once; later
// code changes only texts, visibility, enabling, check marks and data.
class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    // Created on first use. The main window takes it as its menu bar.
    static MainMenuBar& instance();

    // Every item in menu order, menu titles first within their menu.
    static const std::vector<MenuItemSpec>& Items();
    // The 34 bound commands, in registration order.
    static const std::vector<MenuCommand>& CommandTable();

    QAction* Item(const QString& name) const;

    // The recent-files submenu, kept in step with the recent-files list.
    RecentFilesMenu& RecentFiles() const { return *m_recentFiles; }

    // The texts of the current language, on every language change.
    void SetTexts();

private:
    MainMenuBar();
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void BuildMenu(const char* menuName);
    void AddMenuHandlers();

    RecentFilesMenu* m_recentFiles = nullptr;
};
