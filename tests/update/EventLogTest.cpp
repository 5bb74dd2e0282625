#include "support/ScopedLanguage.h"

#include "i18n/RadudBasic.h"
#include "update/FeedFetch.h"
#include "update/TSUUpdater.h"
#include "update/WEventLog.h"

#include <QLayout>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// Records the system log; each test reads the rows it added to the window.
class EventLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UpdateSeams::SystemLog = [this](const QString& line) {
            systemLog << line;
            rowsWhenLogged << WEventLog::instance().List()->count();
        };
        firstRow = WEventLog::instance().List()->count();
    }
    void TearDown() override
    {
        UpdateSeams::Reset();
    }

    QStringList NewRows() const
    {
        QStringList rows;
        const QListWidget* list = WEventLog::instance().List();
        for (int i = firstRow; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    }

    ScopedLanguage language{0};
    TSUUpdater updater{QUrl("https://www.vantorelle.example/feed.xml")};
    QStringList systemLog;
    QList<int> rowsWhenLogged;
    int firstRow = 0;
};

TEST_F(EventLogTest, EachEventWritesItsLinesToTheSystemLogThenToTheList)
{
    FeedRelease item;
    item.title = "Orbivelle 1.1";
    item.displayVersion = "1.1";
    item.signature = "MC0CFQ==";
    updater.Event_didFinishLoadingAppcast(UpdateFeed());
    updater.Event_didFindValidUpdate(item);
    updater.Event_updaterDidNotFindUpdate();
    updater.Event_willInstallUpdate(item);

    const QStringList expected{"didFinishLoadingAppcast", "didFindValidUpdate", "Title: Orbivelle 1.1",
                               "Version: 1.1", "DSA Signature: MC0CFQ==", "updaterDidNotFindUpdate",
                               "willInstallUpdate"};
    EXPECT_EQ(systemLog, expected);
    EXPECT_EQ(NewRows(), expected);
    // Every line reached the system log while the list did not hold it yet.
    for (int i = 0; i < rowsWhenLogged.size(); ++i)
        EXPECT_EQ(rowsWhenLogged[i], firstRow + i);
}

TEST_F(EventLogTest, EmptyReleaseTextsStillGiveAllFourLines)
{
    updater.Event_didFindValidUpdate(FeedRelease());
    EXPECT_EQ(NewRows(), (QStringList{"didFindValidUpdate", "Title: ", "Version: ", "DSA Signature: "}));
}

TEST_F(EventLogTest, AFeedCannotForgeLinesOrFloodTheLog)
{
    FeedRelease item;
    item.title = "1.1\ndidFindValidUpdate\r\tx\u2028y";
    item.signature = QString(5000, u's');
    updater.Event_didFindValidUpdate(item);
    ASSERT_EQ(systemLog.size(), 4);
    EXPECT_EQ(systemLog[1], "Title: 1.1 didFindValidUpdate  x y");
    EXPECT_LE(systemLog[3].size(), 500);
    EXPECT_EQ(NewRows(), systemLog);
}

// A right-to-left override would turn the rest of the line around; a cut
// inside a surrogate pair would leave half a character.
TEST_F(EventLogTest, LogLinesLoseBidirectionalControlsAndKeepCharactersWhole)
{
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        QString line;
        QString logged;
    } cases[] = {
        {"Version: 99.0\u202E)edoc(\u2066x\u2069", "Version: 99.0)edoc(x"},
        {QString(499, u'v') + smiley, QString(499, u'v') + u'\u2026'},
        {QString(498, u'v') + smiley + "w", QString(498, u'v') + u'\u2026'},
        {QString(497, u'v') + smiley + "wx", QString(497, u'v') + smiley + u'\u2026'},
    };
    for (const auto& c : cases) {
        systemLog.clear();
        UpdaterLog(c.line);
        ASSERT_EQ(systemLog.size(), 1);
        EXPECT_EQ(systemLog[0], c.logged);
    }
}

// Neither the system log nor the window shows a user name or password,
// whatever wrote the line: a feed's text, or a failure naming a server's.
TEST_F(EventLogTest, LogLinesLeaveOutUserInformation)
{
    FeedRelease item;
    item.title = "Orbivelle 1.1, see http:\\\\reader:s3cretPW@a.example/notes";
    updater.Event_didFindValidUpdate(item);
    UpdaterLog("updaterDidFailToCheck: The address answered \"HTTP/1.1 999 https:u:s3cretPW@a.example/x\"");
    EXPECT_EQ(NewRows(), (QStringList{"didFindValidUpdate", "Title: Orbivelle 1.1, see http:\\\\a.example/notes",
                                      "Version: ", "DSA Signature: ",
                                      "updaterDidFailToCheck: The address answered \"HTTP/1.1 999 https:a.example/x\""}));
    EXPECT_EQ(systemLog, NewRows());
}

// The window keeps the newest lines only, so a long run or a flood of lines
// cannot grow it without end; the system log gets every line.
TEST_F(EventLogTest, TheListKeepsTheNewestLinesOnly)
{
    constexpr int kLines = WEventLog::kMaxRows + 500;
    for (int i = 0; i < kLines; ++i)
        UpdaterLog(QStringLiteral("line %1").arg(i));
    QListWidget* list = WEventLog::instance().List();
    EXPECT_EQ(systemLog.size(), kLines);
    ASSERT_EQ(list->count(), WEventLog::kMaxRows);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("line %1").arg(kLines - WEventLog::kMaxRows));
    EXPECT_EQ(list->item(list->count() - 1)->text(), QStringLiteral("line %1").arg(kLines - 1));
    // Later tests count rows from an empty list.
    list->clear();
}

TEST_F(EventLogTest, TheWindowStaysHiddenWithItsFrameAndTitle)
{
    UpdaterLog("one line");
    WEventLog& log = WEventLog::instance();
    EXPECT_TRUE(log.isHidden());
    EXPECT_EQ(log.size(), QSize(500, 180));
    EXPECT_EQ(log.minimumSize(), QSize(500, 180));
    EXPECT_EQ(log.List()->objectName(), "List");
    EXPECT_EQ(log.List()->font().pointSize(), 10);

    // The list keeps its margins as the window grows.
    log.resize(700, 400);
    log.layout()->activate();
    EXPECT_EQ(log.List()->geometry(), QRect(20, 14, 660, 366));
    // The window lives as long as the program: later tests find it as made.
    log.resize(500, 180);

    ScopedLanguage::Use(1);
    log.SetTexts();
    EXPECT_EQ(log.windowTitle(), "Registre des événements");
    ScopedLanguage::Use(9);
    log.SetTexts();
    EXPECT_EQ(log.windowTitle(), "Registre des événements");
    EXPECT_TRUE(log.isHidden());
}

} // namespace
