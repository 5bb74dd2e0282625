#include "app/App.h"
#include "app/MainMenuBar.h"
#include "files/PreferencesFile.h"
#include "files/PreferencesRecord.h"
#include "recent/OpenRecentModule_200.h"
#include "support/RecordingMessages.h"

#include <QAction>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A preferences file can list any number of recent files, of which the
// newest fifteen stay: reading them rebuilds the submenu once, not once per
// path.
TEST(RecentFilesAtStartUp, ALongListRebuildsTheSubmenuOnce)
{
    RecordingMessages messages;
    MainMenuBar& bar = MainMenuBar::instance();
    App& app = App::instance();
    app.SetStartUpDefaults();
    PreferencesRecord record;
    record.TakeSettingsFrom(app);
    for (int k = 0; k < 2000; ++k)
        record.RecentPaths << QStringLiteral("/data/Inits/run%1.txt").arg(k);
    ASSERT_TRUE(WritePreferencesFile(app.PrefFile, record).ok);

    QSignalSpy changed(&OpenRecentModule_200::instance(), &OpenRecentModule_200::listChanged);
    app.ReadPreferences();

    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(OpenRecentModule_200::instance().NbrRecents, 15);
    EXPECT_EQ(bar.Item(QStringLiteral("SubMenu0"))->text(), "Inits/run1999.txt");
    EXPECT_EQ(bar.Item(QStringLiteral("SubMenu14"))->text(), "Inits/run1985.txt");
    EXPECT_TRUE(bar.Item(QStringLiteral("SubMenu14"))->isVisible());

    OpenRecentModule_200::instance().InitRecents();
    QFile::remove(app.PrefFile);
}

} // namespace
