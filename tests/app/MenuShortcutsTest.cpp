#include "ShellFixture.h"

#include "app/MainMenuBar.h"
#include "display/CompteurWin.h"
#include "display/MW.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest/QTest>

namespace {

// The main window with the program's menu bar, and the time window owning
// the keyboard focus, as after a Go on a desktop that focuses new windows.
class MenuShortcuts : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_EQ(MW::existingInstance(), nullptr) << "another main window is still alive";
        mw = std::make_unique<MW>();
        mw->setMenuBar(&bar);
        // The run's items, shown and usable as during a run.
        for (const char* name : {"ToolMenu", "CIModMenu", "ShowHideTimeMenu"}) {
            bar.Item(QString::fromLatin1(name))->setVisible(true);
            bar.Item(QString::fromLatin1(name))->setEnabled(true);
        }
        mw->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mw.get()));
        CompteurWin& time = CompteurWin::instance();
        time.show();
        time.activateWindow();
        // A tool window counts as active while its owner is: wait for the
        // keyboard focus itself.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == time.windowHandle(); }));
        ASSERT_EQ(QApplication::activeWindow(), &time);
    }
    void TearDown() override
    {
        // The menu bar outlives the window, as in the program.
        bar.setParent(nullptr);
        mw.reset();
        ShellTest::TearDown();
    }

    MainMenuBar& bar = MainMenuBar::instance();
    std::unique_ptr<MW> mw;
};

TEST_F(MenuShortcuts, RunTheirCommandsWhileTheTimeWindowHasTheFocus)
{
    const struct {
        const char* item;
        QKeySequence keys;
    } cases[] = {
        {"ToolStop", QKeySequence(Qt::CTRL | Qt::Key_K)},
        {"ToolGo", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {"ShowHideTimeMenu", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"AideHelp", QKeySequence(Qt::Key_F1)},
    };
    for (const auto& c : cases) {
        QSignalSpy triggered(bar.Item(QString::fromLatin1(c.item)), &QAction::triggered);
        QTest::keySequence(&CompteurWin::instance(), c.keys);
        EXPECT_EQ(triggered.count(), 1) << c.item;
    }
}

TEST_F(MenuShortcuts, StopEndsTheRunFromTheTimeWindow)
{
    window.Timer = window.MayGo = true;
    QTest::keySequence(&CompteurWin::instance(), QKeySequence(Qt::CTRL | Qt::Key_K));
    EXPECT_FALSE(window.Timer);
    EXPECT_FALSE(window.MayGo);
}

} // namespace

namespace {

TEST_F(MenuShortcuts, WorkWhateverWindowOfTheProgramIsActive)
{
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }));
    QSignalSpy triggered(bar.Item(QStringLiteral("ToolStop")), &QAction::triggered);
    QTest::keySequence(&other, QKeySequence(Qt::CTRL | Qt::Key_K));
    EXPECT_EQ(triggered.count(), 1);
}

} // namespace
