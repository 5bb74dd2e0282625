/*
 * Checks that the Open Recent submenu on MainMenuBar follows the list in OpenRecentModule_200.
 * Fifteen items, SubMenu0 to SubMenu14, show the entries newest first, captioned with the last
 * folder and file name and tagged with the entry's index in the list; they are shown only while
 * the list has entries. Helpers fill the list in order, so the last path given becomes the newest,
 * and they read back what the submenu shows. The fixture builds the menu bar first, starts in
 * English with the startup defaults and no preferences file, and empties the list afterwards. The
 * tests cover shrinking, the check mark, reopening through the menu, vanished files or folders,
 * captions per language and the list read at start-up.
 */
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/RecentFilesMenu.h"
#include "files/ConditionsFile.h"
#include "i18n/RadudBasic.h"
#include "recent/OpenRecentModule_200.h"
#include "ShellFixture.h"
#include "support/RecordingMessages.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

QAction* item(const QString& name)
{
    return MainMenuBar::instance().Item(name);
}

// Item i counts from the top of the submenu, so item 0 holds the newest entry.
QAction* fileItem(int i)
{
    return item(QStringLiteral("SubMenu%1").arg(i));
}

// What the submenu shows: the captions of the visible file items from the
// top, their entry indexes, and the numbers of the checked items.
struct Shown {
    QStringList texts;
    QList<int> tags;
    QList<int> checked;
};

// Walks all fifteen file items. Captions and tags come only from visible items, but the check mark
// is read from every item, so a mark left on a hidden item still shows up.
Shown ShownItems()
{
    Shown shown;
    for (int i = 0; i < 15; ++i) {
        if (fileItem(i)->isVisible()) {
            shown.texts << fileItem(i)->text();
            shown.tags << fileItem(i)->data().toInt();
        }
        if (fileItem(i)->isChecked())
            shown.checked << i;
    }
    return shown;
}

// InitRecents empties the list first, and each AddRecent then puts its path on top, so for {a, b}
// the submenu shows b above a.
void FillList(const QStringList& paths)
{
    OpenRecentModule_200& list = OpenRecentModule_200::instance();
    list.InitRecents();
    for (const QString& path : paths)
        list.AddRecent(path);
}

// For example, Numbered("s", 3) gives /data/s/F0.txt, /data/s/F1.txt and /data/s/F2.txt, which
// FillList turns into s/F2.txt, s/F1.txt, s/F0.txt from the top.
QStringList Numbered(const char* folder, int count)
{
    QStringList paths;
    for (int k = 0; k < count; ++k)
        paths << QStringLiteral("/data/%1/F%2.txt").arg(QLatin1String(folder)).arg(k);
    return paths;
}

class RecentFilesMenuTest : public ::testing::Test {
protected:
    App& app = App::instance();
    RecordingMessages messages;
    QTemporaryDir dir;

    void SetUp() override
    {
        // The menu bar exists before anything changes the list, as in the
        // program.
        MainMenuBar::instance();
        radud().Langage = 0;
        radud().SetLangage();
        app.SetStartUpDefaults();
        // Removing the preferences file keeps one test's stored list from reaching the next.
        QFile::remove(app.PrefFile);
    }

    void TearDown() override
    {
        QFile::remove(app.PrefFile);
        // Emptying the list after each test also hides the submenu items the test left shown.
        OpenRecentModule_200::instance().InitRecents();
    }

    // A conditions file that reads back whole.
    QString Conditions(const QString& name) const
    {
        ConditionsRecord record;
        record.ConditionsStr = name;
        record.PasInitial = 0.001;
        record.PasMax = 0.01;
        record.SkyWidth = 10.0;
        record.Radius = std::array<double, 3>{1.0, 1.0, 1.0};
        record.Masse = std::array<double, 3>{1.0, 1.0, 1.0};
        const QString path = dir.filePath(name);
        // Uses EXPECT rather than ASSERT, because googletest's ASSERT macros return from the
        // function and so only work in functions returning void.
        EXPECT_TRUE(WriteConditionsFile(path, record).ok);
        return path;
    }
};

} // namespace

TEST_F(RecentFilesMenuTest, SubmenuMirrorsTheListNewestFirst)
{
    struct Case {
        const char* name;
        QStringList paths;
        bool shown;
        QStringList texts;
        QList<int> tags;
    };
    QStringList fifteenTexts;
    QList<int> fifteenTags;
    // With F0 to F14, the top item shows F14 with tag 14 and the bottom one F0 with tag 0: the tag
    // is the entry's index counting the oldest as 0.
    for (int k = 14; k >= 0; --k) {
        fifteenTexts << QStringLiteral("full/F%1.txt").arg(k);
        fifteenTags << k;
    }
    // The ampersand case expects each & doubled, which Qt shows as one literal character instead
    // of a shortcut marker; a path without a slash is shown whole.
    const std::vector<Case> cases = {
        {"empty", {}, false, {}, {}},
        {"one entry", {"/home/ann/Inits/Lagrange.txt"}, true, {"Inits/Lagrange.txt"}, {0}},
        {"three entries", {"/d/x/A", "/d/x/B", "/d/x/C"}, true, {"x/C", "x/B", "x/A"}, {2, 1, 0}},
        {"fifteen entries", Numbered("full", 15), true, fifteenTexts, fifteenTags},
        {"ampersand is no shortcut", {"/d/R&D/a&b.txt"}, true, {"R&&D/a&&b.txt"}, {0}},
        {"no separator", {"plain"}, true, {"plain"}, {0}},
    };
    for (const Case& c : cases) {
        FillList(c.paths);
        const Shown shown = ShownItems();
        EXPECT_EQ(item("MenuOpenRecent")->isVisible(), c.shown) << c.name;
        EXPECT_EQ(item("UntitledSeparator")->isVisible(), c.shown) << c.name;
        EXPECT_EQ(item("MenuSuppress")->isVisible(), c.shown) << c.name;
        EXPECT_EQ(shown.texts, c.texts) << c.name;
        EXPECT_EQ(shown.tags, c.tags) << c.name;
        // Filling a non-empty list leaves the mark on the top item only.
        EXPECT_EQ(shown.checked, c.shown ? QList<int>{0} : QList<int>{}) << c.name;
    }
}

TEST_F(RecentFilesMenuTest, ShrinkingListHidesTheItemsBelow)
{
    FillList(Numbered("s", 5));
    OpenRecentModule_200& list = OpenRecentModule_200::instance();
    // Removing F4 and F1 from F0 to F4 leaves F3, F2, F0, with tags renumbered 2, 1, 0 and items 3
    // and 4 hidden.
    list.DeleteRecent("/data/s/F4.txt");
    list.DeleteRecent("/data/s/F1.txt");
    const Shown shown = ShownItems();
    EXPECT_EQ(shown.texts, (QStringList{"s/F3.txt", "s/F2.txt", "s/F0.txt"}));
    EXPECT_EQ(shown.tags, (QList<int>{2, 1, 0}));
    EXPECT_FALSE(fileItem(3)->isVisible());
    EXPECT_FALSE(fileItem(4)->isVisible());
    // Forgetting a file loads none: no mark.
    EXPECT_TRUE(shown.checked.isEmpty());

    list.DeleteRecent("/data/s/F3.txt");
    list.DeleteRecent("/data/s/F2.txt");
    list.DeleteRecent("/data/s/F0.txt");
    // Once the last entry goes, the Open Recent item hides as well.
    EXPECT_FALSE(item("MenuOpenRecent")->isVisible());
    EXPECT_TRUE(ShownItems().texts.isEmpty());
    QFile::remove(app.PrefFile);
}

TEST_F(RecentFilesMenuTest, RebuildMovesTheMarkBackToTheTop)
{
    FillList({"/a/one", "/a/two"});
    RecentFilesMenu& menu = RecentFilesMenu::instance();
    menu.UnCheckRecentsMenus();
    // The mark is moved to item 1 by hand; UpdateMenu must rebuild it onto item 0.
    fileItem(1)->setChecked(true);
    menu.UpdateMenu();
    EXPECT_EQ(ShownItems().checked, QList<int>{0});
    EXPECT_EQ(ShownItems().texts, (QStringList{"a/two", "a/one"}));

    // The list's own UnCheckRecentsMenus drops every mark but leaves both items shown.
    OpenRecentModule_200::instance().UnCheckRecentsMenus();
    EXPECT_TRUE(ShownItems().checked.isEmpty());
    EXPECT_EQ(ShownItems().texts.size(), 2);
}

TEST_F(RecentFilesMenuTest, ReopeningAnOlderFileBringsItToTheTop)
{
    QStringList paths;
    // Paths are made from F5 down to F0, so after FillList F0 is the newest and item i shows Fi.
    for (int k = 5; k >= 0; --k)
        paths << Conditions(QStringLiteral("F%1.txt").arg(k));
    FillList(paths); // F0 the newest, shown on top
    const QString folder = QDir(dir.path()).dirName();
    auto name = [&](int k) { return folder + QStringLiteral("/F%1.txt").arg(k); };

    // Reopening item 3 swaps F3 with the top entry F0 instead of pushing the others down, giving
    // F3, F1, F2, F0, F4, F5.
    app.SubMenu3_Action();

    const Shown shown = ShownItems();
    EXPECT_EQ(shown.texts, (QStringList{name(3), name(1), name(2), name(0), name(4), name(5)}));
    EXPECT_EQ(shown.checked, QList<int>{0});
    EXPECT_TRUE(messages.shown.isEmpty());
    // The loader rewrote the preferences with the new order, oldest first.
    const QByteArray prefs = ReadRawFile(app.PrefFile);
    // The file stores the list oldest first, the reverse of the shown order: F5, F4, F0, F2, F1,
    // F3, which are paths 0, 1, 5, 3, 4, 2. Each must appear before the next in the raw file.
    const QStringList order = {paths[0], paths[1], paths[5], paths[3], paths[4], paths[2]};
    for (int k = 1; k < order.size(); ++k)
        EXPECT_LT(prefs.indexOf(order[k - 1].toUtf8()), prefs.indexOf(order[k].toUtf8())) << k;
}

TEST_F(RecentFilesMenuTest, ReopeningTheTopFileKeepsTheOrder)
{
    const QString older = Conditions("older.txt");
    const QString newest = Conditions("newest.txt");
    FillList({older, newest});
    const QString folder = QDir(dir.path()).dirName();

    // Choosing the top item keeps the order, yet the list still records Swapped.
    RecentFilesMenu::instance().DoMenuRecents(0);

    EXPECT_EQ(ShownItems().texts, (QStringList{folder + "/newest.txt", folder + "/older.txt"}));
    EXPECT_EQ(ShownItems().checked, QList<int>{0});
    EXPECT_TRUE(OpenRecentModule_200::instance().Swapped);
}

TEST_F(RecentFilesMenuTest, EntryWhoseFolderHasGoneIsDroppedWithAMessage)
{
    const QString kept = Conditions("kept.txt");
    const QString gone = dir.filePath("Gone/lost file.txt");
    // The submenu shows all.txt at item 0, kept.txt at item 1 and the gone path at item 2, so
    // position 2 picks the gone entry.
    FillList({gone, kept, "/nowhere/at/all.txt"});
    const QString folder = QDir(dir.path()).dirName();

    RecentFilesMenu::instance().DoMenuRecents(2); // the oldest, in a folder never made

    const Shown shown = ShownItems();
    // Only the chosen entry is checked, so /nowhere/at/all.txt stays though its folder is absent
    // too. The two left are retagged 1 and 0, and nothing is marked because nothing loaded.
    EXPECT_EQ(shown.texts, (QStringList{"at/all.txt", folder + "/kept.txt"}));
    EXPECT_EQ(shown.tags, (QList<int>{1, 0}));
    EXPECT_TRUE(shown.checked.isEmpty());
    EXPECT_FALSE(fileItem(2)->isVisible());
    ASSERT_EQ(messages.shown.size(), 1);
    // The message names the entry by last folder and file, as its caption does.
    EXPECT_EQ(messages.shown[0].text, "Le fichier Gone/lost file.txt n'existe plus à l'adresse indiquée");
    // The preferences file is rewritten without the dropped entry.
    const QByteArray prefs = ReadRawFile(app.PrefFile);
    EXPECT_FALSE(prefs.contains("lost file.txt"));
    EXPECT_TRUE(prefs.contains(kept.toUtf8()));
}

TEST_F(RecentFilesMenuTest, MissingFileInItsFolderIsReportedOnce)
{
    const QString missing = Conditions("missing.txt");
    const QString kept = Conditions("kept.txt");
    FillList({missing, kept});
    // The folder stays and only the file goes, which leads to a different message than the
    // missing-folder case.
    QFile::remove(missing);

    // Item 1 is the older entry, missing.txt, since kept.txt was added last.
    RecentFilesMenu::instance().DoMenuRecents(1);

    // The opener forgets it and says so; nothing is said twice.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "File not found (missing.txt).");
    EXPECT_EQ(OpenRecentModule_200::instance().FilePathName, QStringList{kept});
    EXPECT_EQ(ShownItems().texts.size(), 1);
    EXPECT_FALSE(ReadRawFile(app.PrefFile).contains("missing.txt"));
}

TEST_F(RecentFilesMenuTest, OnlyALoadedFileGetsTheMark)
{
    const struct {
        const char* name;
        std::function<void(const QString&)> spoil;   // done to the chosen file
        QList<int> checked;
    } rows[] = {
        {"loaded", [](const QString&) {}, {0}},
        {"refused", [](const QString& path) { WriteRawFile(path, "not conditions\n"); }, {}},
        {"missing", [](const QString& path) { QFile::remove(path); }, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The chosen file is written again on each row, undoing the previous row's spoiling; it
        // sits in the middle, at item 1.
        const QString chosen = Conditions("chosen.txt");
        FillList({Conditions("oldest.txt"), chosen, Conditions("newest.txt")});
        row.spoil(chosen);
        RecentFilesMenu::instance().DoMenuRecents(1);
        // A file that fails to load, through bad content or absence, leaves no item checked.
        EXPECT_EQ(ShownItems().checked, row.checked);
    }
}

TEST_F(RecentFilesMenuTest, LanguageSetsTheTwoFixedCaptionsOnly)
{
    FillList({"/a/one"});
    struct Case {
        int langage;
        const char* open;
        const char* suppress;
    };
    // Langage 7 is expected to show the same captions as 2, and the file item's caption never
    // changes with the language; the last row returns to English.
    const Case cases[] = {
        {1, "Ouvrir récents...", "Effacer les entrées de fichiers récents"},
        {2, "Zuletzt geöffnete...", "Löschen Sie die Einträge der zuletzt Dateien"},
        {7, "Zuletzt geöffnete...", "Löschen Sie die Einträge der zuletzt Dateien"},
        {0, "Open recents...", "Delete recents files entries"},
    };
    for (const Case& c : cases) {
        radud().Langage = c.langage;
        radud().SetLangage();
        EXPECT_EQ(item("MenuOpenRecent")->text(), QString::fromUtf8(c.open)) << c.langage;
        EXPECT_EQ(item("MenuSuppress")->text(), QString::fromUtf8(c.suppress)) << c.langage;
        EXPECT_EQ(fileItem(0)->text(), "a/one") << c.langage;
    }
}

TEST_F(RecentFilesMenuTest, CaptionsSetWhileHiddenShowWithTheFirstEntry)
{
    // With the list empty the items are hidden; the French captions set now must still appear once
    // AddRecent shows them.
    OpenRecentModule_200::instance().InitRecents();
    radud().Langage = 1;
    radud().SetLangage();
    EXPECT_FALSE(item("MenuOpenRecent")->isVisible());
    OpenRecentModule_200::instance().AddRecent("/a/b");
    EXPECT_TRUE(item("MenuOpenRecent")->isVisible());
    EXPECT_EQ(item("MenuOpenRecent")->text(), "Ouvrir récents...");
}

TEST_F(ShellTest, StartUpShowsTheStoredFilesNewestFirstWithoutMark)
{
    MainMenuBar::instance();
    App& app = App::instance();
    app.SetStartUpDefaults();
    FillList({"/data/Inits/one.txt", "/data/Inits/two.txt", "/data/Other/three.txt"});
    // The three entries are stored and the list is emptied, so Event_Open can get them only from
    // the preferences file.
    ASSERT_TRUE(app.WritePreferences());
    OpenRecentModule_200::instance().InitRecents();

    app.Event_Open();

    EXPECT_TRUE(item("MenuOpenRecent")->isVisible());
    const Shown shown = ShownItems();
    EXPECT_EQ(shown.texts, (QStringList{"Other/three.txt", "Inits/two.txt", "Inits/one.txt"}));
    EXPECT_EQ(shown.tags, (QList<int>{2, 1, 0}));
    EXPECT_TRUE(shown.checked.isEmpty());

    OpenRecentModule_200::instance().InitRecents();
    // Storing an empty list and opening again hides the submenu, so a start-up with no stored
    // entries shows nothing.
    ASSERT_TRUE(app.WritePreferences());
    app.Event_Open();
    EXPECT_FALSE(item("MenuOpenRecent")->isVisible());
    EXPECT_TRUE(ShownItems().texts.isEmpty());
    QFile::remove(app.PrefFile);
}

TEST(RecentFilesMenu, NewMenuBarShowsTheListWithoutMark)
{
    // The menu bar is deleted before the list is filled; the bar that item() reaches afterwards
    // must show the list as it stands, with no mark.
    delete &MainMenuBar::instance();
    FillList({"/a/one", "/a/two"});

    EXPECT_TRUE(item("MenuOpenRecent")->isVisible());
    EXPECT_EQ(ShownItems().texts, (QStringList{"a/two", "a/one"}));
    EXPECT_TRUE(ShownItems().checked.isEmpty());
    OpenRecentModule_200::instance().InitRecents();
}
