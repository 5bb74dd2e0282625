#include "display/SizelessStateGuard.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// A window that may take any size, reported both maximised and full screen
// (weston's own keys in quick turns): it gives maximised back, stays full
// screen, and draws again once the state it was left in is reported. A
// window of one size is left to KeptWindowSize.
TEST(SizelessStateGuard, AWindowReportedBothMaximisedAndFullScreenGivesMaximisedBack)
{
    SizelessStateGuard guard{SizelessStateGuard::AsUnderWayland{}};
    qApp->installEventFilter(&guard);
    QWidget window;
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    window.windowHandle()->setWindowStates(Qt::WindowMaximized | Qt::WindowFullScreen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.windowHandle()->windowStates() == Qt::WindowFullScreen; }, 2000))
        << window.windowHandle()->windowStates();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.updatesEnabled(); }, 2000));

    QWidget dialog(nullptr, Qt::Dialog);
    dialog.setFixedSize(200, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.windowHandle()->setWindowStates(Qt::WindowMaximized | Qt::WindowFullScreen);
    QTest::qWait(100);
    EXPECT_EQ(dialog.windowHandle()->windowStates(), Qt::WindowMaximized | Qt::WindowFullScreen);
    EXPECT_TRUE(dialog.updatesEnabled());
    qApp->removeEventFilter(&guard);
}

} // namespace
