/*
 * Checks the time window got from CompteurWin::instance() against a main window that covers the
 * screen with a menu bar: a hidden Qt::Tool window owned by that main window, first shown at the
 * top right just below the bar, kept where the user moved it across hide and show, and deleted
 * with its owner, after which instance() makes a new ownerless one.
 */
#include "display/CompteurWin.h"
#include "display/MW.h"

#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The program's main window as start-up leaves it: covering the screen, its
// menu bar at the top.
class TimeWindowPlacement : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The time window takes the main window alive at the time as its owner, so a leftover one
        // would break every parent check.
        ASSERT_EQ(MW::existingInstance(), nullptr) << "another main window is still alive";
        mw = std::make_unique<MW>();
        auto* bar = new QMenuBar;
        bar->addMenu(QStringLiteral("File"));
        mw->setMenuBar(bar);
        // Covering the whole screen puts the menu bar at the screen's top, so its bottom lies
        // below the available area's top.
        mw->setGeometry(mw->screen()->geometry());
        mw->showFullScreen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mw.get()));
    }
    void TearDown() override { mw.reset(); }

    std::unique_ptr<MW> mw;
};

TEST_F(TimeWindowPlacement, IsAToolWindowOwnedByTheMainWindow)
{
    CompteurWin& time = CompteurWin::instance();
    EXPECT_EQ(time.parentWidget(), mw.get());
    EXPECT_TRUE(time.isWindow());
    EXPECT_EQ(time.windowType(), Qt::Tool);
    EXPECT_TRUE(time.isHidden());

    time.show();
    ASSERT_NE(time.windowHandle(), nullptr);
    // The transient parent belongs to the native window, which exists only once the widget is
    // shown.
    EXPECT_EQ(time.windowHandle()->transientParent(), mw->windowHandle());
}

TEST_F(TimeWindowPlacement, FirstShownAtTheTopRightBelowTheMenuBar)
{
    CompteurWin& time = CompteurWin::instance();
    time.show();
    const QRect area = mw->screen()->availableGeometry();
    const QWidget* bar = mw->menuWidget();
    // The first row under the bar, in screen coordinates.
    const int barBottom = bar->mapToGlobal(QPoint(0, bar->height())).y();
    EXPECT_GT(barBottom, area.top());
    EXPECT_EQ(time.frameGeometry().right(), area.right());
    EXPECT_EQ(time.frameGeometry().top(), barBottom);
}

TEST_F(TimeWindowPlacement, KeepsThePlaceTheUserGaveIt)
{
    CompteurWin& time = CompteurWin::instance();
    time.show();
    time.move(100, 150); // dragged by the user
    time.hide();
    time.show();
    EXPECT_EQ(time.pos(), QPoint(100, 150));
}

TEST_F(TimeWindowPlacement, GoesWithItsOwnerAndIsMadeAgainAfter)
{
    QPointer<CompteurWin> first = &CompteurWin::instance();
    mw.reset();
    // Deleting the owner deletes the time window with it, and the QPointer turns null.
    EXPECT_TRUE(first.isNull());
    CompteurWin& again = CompteurWin::instance();
    EXPECT_EQ(again.parentWidget(), nullptr);
    EXPECT_TRUE(again.isHidden());
}

} // namespace
