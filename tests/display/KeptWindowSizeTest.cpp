#include "display/KeptWindowSize.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// The windows laid out at one size (a dialog, a tool window) go back to their
// normal state and size when a title bar or the compositor makes them fill
// the screen, and are bound to that size again; a window with a maximise
// button of its own is left maximised.
TEST(KeptWindowSize, WindowsOfOneSizeComeBackFromFillingTheScreen)
{
    KeptWindowSize kept;
    qApp->installEventFilter(&kept);
    struct Case {
        Qt::WindowFlags flags;
        Qt::WindowState asked;
        bool keepsItsSize;
    };
    const Case cases[] = {
        {Qt::Dialog, Qt::WindowMaximized, true},
        {Qt::Dialog, Qt::WindowFullScreen, true},
        {Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint, Qt::WindowMaximized, true},
        {Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint, Qt::WindowFullScreen, true},
        {Qt::Window, Qt::WindowMaximized, false},
    };
    for (const Case& c : cases) {
        QWidget window(nullptr, c.flags);
        const QSize size(300, 200);
        window.setFixedSize(size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(KeptWindowSize::KeepsItsSize(window), c.keepsItsSize) << c.flags;
        // As a title bar drawn by the toolkit asks.
        window.windowHandle()->setWindowStates(c.asked);
        QTest::qWait(50);
        if (!c.keepsItsSize) {
            EXPECT_EQ(window.windowState(), c.asked) << c.flags;
            continue;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.windowState() == Qt::WindowNoState; }, 2000))
            << c.flags << " " << c.asked;
        EXPECT_EQ(window.size(), size) << c.flags << " " << c.asked;
        EXPECT_EQ(window.maximumSize(), size) << c.flags << " " << c.asked;
    }
    qApp->removeEventFilter(&kept);
}

} // namespace
