#include "display/KeptWindowSize.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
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

// A tiling compositor, a resize mode or an edge drag that imposes another
// size on a window of one size (which under Wayland is not bound to it): the
// window takes its own size back, with its content where it was, whether a
// layout places the content or the window does.
TEST(KeptWindowSize, AWindowOfOneSizeTakesItsOwnSizeBack)
{
    KeptWindowSize kept{KeptWindowSize::AsUnderWayland{}};
    qApp->installEventFilter(&kept);
    const QSize size(300, 200);
    for (const bool laidOut : {true, false}) {
        for (const QSize imposed : {QSize(960, 1053), QSize(240, 150), QSize(500, 200)}) {
            QDialog window;
            auto* label = new QLabel(QStringLiteral("T = 12.00 years"), &window);
            auto* ok = new QPushButton(QStringLiteral("OK"), &window);
            if (laidOut) {
                auto* layout = new QVBoxLayout(&window);
                layout->addWidget(label);
                layout->addWidget(ok);
            } else {
                label->setGeometry(20, 20, 260, 30);
                ok->setGeometry(200, 160, 80, 30);
            }
            window.setFixedSize(size);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            const QRect labelAt = label->geometry();
            const QRect okAt = ok->geometry();

            window.windowHandle()->resize(imposed);
            EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == size && window.windowHandle()->size() == size; }, 2000))
                << laidOut << " " << imposed.width() << "x" << imposed.height() << ": " << window.width() << "x"
                << window.height();
            QTest::qWait(50);
            EXPECT_EQ(window.size(), size) << laidOut;
            EXPECT_EQ(label->geometry(), labelAt) << laidOut;
            EXPECT_EQ(ok->geometry(), okAt) << laidOut;
        }
    }
    qApp->removeEventFilter(&kept);
}

} // namespace
