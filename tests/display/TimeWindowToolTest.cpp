#include "display/CompteurWin.h"
#include "display/KeptWindowSize.h"

#include <QApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// A small tool window: a title bar with a close button and no other
// button, so it cannot be minimised or maximised.
TEST(TimeWindowTool, TitleBarHasACloseButtonOnly)
{
    CompteurWin window;
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_EQ(window.windowType(), Qt::Tool);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

// Closing it hides it, as the show/hide command does; it can be shown again.
TEST(TimeWindowTool, ClosingHidesIt)
{
    CompteurWin window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    window.show();
    EXPECT_TRUE(window.isVisible());
}

// What a title bar or the window system asks of the window is answered by
// the program's window filter, installed as the program installs it.
class TimeWindowStates : public ::testing::Test {
protected:
    void SetUp() override { qApp->installEventFilter(&kept); }
    void TearDown() override { qApp->removeEventFilter(&kept); }

    KeptWindowSize kept;
};

// Asked to minimise or maximise by a title bar that offers the buttons
// anyway, it keeps its size; minimised, it is hidden like a closed one.
TEST_F(TimeWindowStates, MinimiseHidesItAndMaximiseDoesNothing)
{
    struct Case {
        Qt::WindowState asked;
        bool shownAfter;
    };
    for (const Case& c : {Case{Qt::WindowMinimized, false}, Case{Qt::WindowMaximized, true}}) {
        CompteurWin window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QSize size = window.size();
        window.setWindowState(c.asked);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.windowState(), Qt::WindowNoState) << c.asked;
        EXPECT_EQ(window.isVisible(), c.shownAfter) << c.asked;
        EXPECT_EQ(window.size(), size) << c.asked;
        window.show();
        EXPECT_TRUE(window.isVisible());
    }
}

// Minimised from its own title bar, it hands the keyboard back to the
// window it stands over, so the show/hide shortcut brings it back at once.
TEST_F(TimeWindowStates, MinimiseGivesTheKeyboardBackToItsOwner)
{
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    CompteurWin window;
    window.SetOwner(&owner);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return owner.isActiveWindow(); }, 2000));
    window.SetOwner(nullptr);
}

// Shown and active, the window gives the keyboard focus to none of its
// fields, and its rewritten time field is no target of the input method.
TEST(TimeWindowTool, FieldsTakeNoFocusNorInputMethod)
{
    CompteurWin window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.EFTime()->setText(QStringLiteral("T = 001.00 year"));
    for (QWidget* field : window.findChildren<QWidget*>())
        EXPECT_EQ(field->focusPolicy(), Qt::NoFocus) << field->metaObject()->className();
    EXPECT_EQ(window.focusWidget(), nullptr);
    EXPECT_NE(QGuiApplication::focusObject(), window.EFTime());
    EXPECT_FALSE(window.EFTime()->testAttribute(Qt::WA_InputMethodEnabled));
}

} // namespace
