#pragma once

#include <QObject>

class MainMenuBar;
class QAction;

// The File menu's recent-files submenu: keeps its fifteen file items in step
// with the recent-files list (newest first, each item's data the index of the
// entry it shows), re-captions its two fixed items with the language, and
// reopens the file of a chosen item. Lives as long as the menu bar it serves.
class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    static constexpr int kItems = 15;

    // Mirrors the current list at once, without check marks; the menu bar
    // owns the object.
    explicit RecentFilesMenu(MainMenuBar& bar);

    // The submenu of the one menu bar.
    static RecentFilesMenu& instance();

    // Rebuilds every item from the list: with entries, the submenu is shown,
    // item i shows entry NbrRecents - 1 - i and the top item is checked;
    // without, the submenu's item in the File menu is hidden.
    void UpdateMenu();
    // Takes the check marks off the fifteen file items.
    void UnCheckRecentsMenus();
    // Reopens the file shown by item `item` (0 the top); a file whose folder
    // has gone is dropped from the list with a message.
    void DoMenuRecents(int item);
    // The captions of the submenu and of its clearing item in the current
    // language; other language numbers change nothing.
    void SetLangageRecent();

private:
    QAction* Item(const QString& name) const;
    QAction* FileItem(int item) const;

    MainMenuBar& m_bar;
};
