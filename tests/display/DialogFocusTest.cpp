#include "display/DialogFocus.h"

#include <QDialog>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A compositor may hand the keyboard to a window under a modal box (sway
// does when a request for that window lands after the box's own): the box
// asks for it back, so keys never go to a window the box blocks. A window
// the box does not block keeps the keyboard.
TEST(DialogFocus, KeyboardHandedUnderAModalBoxComesBackToIt)
{
    struct Case {
        const char* name;
        Qt::WindowModality boxModality;
        // Which window the compositor hands the keyboard to.
        enum { MainWindow, Dialog, Unrelated } handedTo;
        bool comesBack;
    };
    const Case cases[] = {
        {"application-modal box, dialog below it", Qt::ApplicationModal, Case::Dialog, true},
        {"application-modal box, main window", Qt::ApplicationModal, Case::MainWindow, true},
        {"application-modal box, another window", Qt::ApplicationModal, Case::Unrelated, true},
        {"window-modal box, dialog below it", Qt::WindowModal, Case::Dialog, true},
        {"window-modal box, main window", Qt::WindowModal, Case::MainWindow, true},
        {"window-modal box, another window", Qt::WindowModal, Case::Unrelated, false},
    };
    DialogFocus focus;
    qApp->installEventFilter(&focus);
    for (const Case& c : cases) {
        QWidget main;
        main.setWindowTitle(QStringLiteral("main"));
        main.show();
        QWidget other;
        other.setWindowTitle(QStringLiteral("other"));
        other.show();
        QDialog dialog(&main);
        dialog.show();
        auto box = std::make_unique<QDialog>(&dialog);
        box->setWindowModality(c.boxModality);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get())) << c.name;
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == box->windowHandle(); }))
            << c.name;

        QWidget* handed = c.handedTo == Case::MainWindow ? &main
                        : c.handedTo == Case::Dialog     ? static_cast<QWidget*>(&dialog)
                                                         : &other;
        bool handedOver = false;
        const QMetaObject::Connection watch = QObject::connect(
            qGuiApp, &QGuiApplication::focusWindowChanged,
            [&](QWindow* window) { handedOver = handedOver || window == handed->windowHandle(); });
        handed->windowHandle()->requestActivate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return handedOver; })) << c.name;
        QTest::qWait(50);
        QObject::disconnect(watch);
        QWindow* expected = c.comesBack ? box->windowHandle() : handed->windowHandle();
        EXPECT_EQ(QGuiApplication::focusWindow(), expected) << c.name;
    }
    qApp->removeEventFilter(&focus);
}

// The box's own windows (a menu, a box it opens in turn) take the keyboard
// from it freely.
TEST(DialogFocus, WindowsOpenedOverTheBoxKeepTheKeyboard)
{
    DialogFocus focus;
    qApp->installEventFilter(&focus);
    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QWidget tool(&box, Qt::Tool);
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    tool.windowHandle()->requestActivate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == tool.windowHandle(); }));
    QTest::qWait(50);
    EXPECT_EQ(QGuiApplication::focusWindow(), tool.windowHandle());
    qApp->removeEventFilter(&focus);
}

} // namespace
