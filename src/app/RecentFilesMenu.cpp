#include "app/RecentFilesMenu.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "display/UserMessages.h"
#include "i18n/RadudBasic.h"
#include "recent/OpenRecentModule_200.h"

#include <QAction>
#include <QFileInfo>

#include <array>

namespace {

struct RecentCaptions {
    const char* MenuOpenRecent;
    const char* MenuSuppress;
};

// English, French, German.
constexpr std::array<RecentCaptions, 3> kCaptions = {{
    {"Open recents...", "Delete recents files entries"},
    {"Ouvrir récents...", "Effacer les entrées de fichiers récents"},
    {"Zuletzt geöffnete...", "Löschen Sie die Einträge der zuletzt Dateien"},
}};

// A file name must never turn a letter into a menu shortcut.
QString PlainMenuText(QString text)
{
    return text.replace(u'&', QStringLiteral("&&"));
}

// A path leads somewhere while its folder is still there; a missing file in
// an existing folder is the opener's matter.
bool PathResolves(const QString& path)
{
    const QFileInfo file(path);
    return file.isAbsolute() && QFileInfo(file.absolutePath()).isDir();
}

} // namespace

RecentFilesMenu::RecentFilesMenu(MainMenuBar& bar)
    : QObject(&bar)
    , m_bar(bar)
{
    setObjectName(QStringLiteral("RecentFilesMenu"));
    for (int i = 0; i < kItems; ++i)
        FileItem(i)->setCheckable(true);
    OpenRecentModule_200& list = OpenRecentModule_200::instance();
    connect(&list, &OpenRecentModule_200::listChanged, this, &RecentFilesMenu::UpdateMenu);
    connect(&list, &OpenRecentModule_200::checkMarksCleared, this,
            &RecentFilesMenu::UnCheckRecentsMenus);
    connect(&RadudBasic::instance(), &RadudBasic::languageChanged, this,
            &RecentFilesMenu::SetLangageRecent);
    // A new menu bar shows the list as start-up leaves it: no file opened
    // through it yet, so no mark.
    UpdateMenu();
    UnCheckRecentsMenus();
}

RecentFilesMenu& RecentFilesMenu::instance()
{
    return MainMenuBar::instance().RecentFiles();
}

QAction* RecentFilesMenu::Item(const QString& name) const
{
    return m_bar.Item(name);
}

QAction* RecentFilesMenu::FileItem(int item) const
{
    return Item(QStringLiteral("SubMenu%1").arg(item));
}

void RecentFilesMenu::UpdateMenu()
{
    for (int i = 0; i < kItems; ++i)
        FileItem(i)->setVisible(false);
    Item(QStringLiteral("MenuSuppress"))->setVisible(false);
    Item(QStringLiteral("UntitledSeparator"))->setVisible(false);
    UnCheckRecentsMenus();

    const OpenRecentModule_200& list = OpenRecentModule_200::instance();
    const int n = list.NbrRecents;
    if (n <= 0) {
        Item(QStringLiteral("MenuOpenRecent"))->setVisible(false);
        return;
    }
    Item(QStringLiteral("MenuSuppress"))->setVisible(true);
    Item(QStringLiteral("UntitledSeparator"))->setVisible(true);
    Item(QStringLiteral("MenuOpenRecent"))->setVisible(true);
    FileItem(0)->setChecked(true);
    for (int i = 0; i < n; ++i) {
        QAction* item = FileItem(i);
        item->setText(PlainMenuText(list.FileSurName.at(n - 1 - i)));
        item->setVisible(true);
        item->setData(n - 1 - i);
    }
}

void RecentFilesMenu::UnCheckRecentsMenus()
{
    for (int i = 0; i < kItems; ++i)
        FileItem(i)->setChecked(false);
}

void RecentFilesMenu::DoMenuRecents(int item)
{
    if (item < 0 || item >= kItems)
        return;
    UnCheckRecentsMenus();
    OpenRecentModule_200& list = OpenRecentModule_200::instance();
    const int entry = FileItem(item)->data().toInt();
    // Only a shown item can be chosen; a stale index names no entry.
    if (entry < 0 || entry >= list.FilePathName.size())
        return;
    const QString path = list.FilePathName.at(entry);

    if (PathResolves(path)) {
        const bool loaded = App::instance().ReadThisFile(path);
        // A file loaded is the newest entry now, shown on top; a refused or
        // forgotten one marks nothing, whatever entry its item shows now.
        UnCheckRecentsMenus();
        if (loaded)
            FileItem(0)->setChecked(true);
        return;
    }

    const QString shownName = list.FileSurName.at(entry);
    list.DeleteRecent(path);
    UnCheckRecentsMenus();
    // In French whatever the language.
    userMessages().message(QStringLiteral("Le fichier ") + shownName
                           + QStringLiteral(" n'existe plus à l'adresse indiquée"));
    App::instance().WritePreferences();
}

void RecentFilesMenu::SetLangageRecent()
{
    const int langage = RadudBasic::instance().Langage;
    if (langage < 0 || langage >= static_cast<int>(kCaptions.size()))
        return;
    const RecentCaptions& captions = kCaptions[static_cast<std::size_t>(langage)];
    Item(QStringLiteral("MenuSuppress"))->setText(QString::fromUtf8(captions.MenuSuppress));
    Item(QStringLiteral("MenuOpenRecent"))->setText(QString::fromUtf8(captions.MenuOpenRecent));
}
