#include "display/DialogParent.h"
#include "app/FileDialogs.h"
#include "dialogs/AskPictureDlg.h"
#include "dialogs/CIModifDlg.h"
#include "dialogs/CIWinDlg.h"
#include "display/CompteurWin.h"
#include "display/UserMessages.h"
#include "display/MW.h"
#include "settings/AboutDlg.h"
#include "settings/PrefsDlg.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Closes the next modal window once it is up, after telling `seen` about it;
// gives up after a few seconds so no test can stay in a modal loop.
void CloseModalWhenShown(std::function<void(QWidget*)> seen, int triesLeft = 500)
{
    QTimer::singleShot(10, qApp, [seen = std::move(seen), triesLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && triesLeft > 0) {
            CloseModalWhenShown(std::move(seen), triesLeft - 1);
            return;
        }
        seen(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else if (modal)
            modal->close();
    });
}

class DialogParentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(MW::existingInstance(), nullptr) << "another main window is still alive";
        setUserMessages(nullptr);
        setFileDialogs(nullptr);
        // An activation the platform delivers late (a loaded machine) can
        // name a shared dialog the previous test has hidden by now; none of
        // the program's windows is to start active.
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(nullptr);
        mw = std::make_unique<MW>();
        // No window of the program is active: the main window is still
        // hidden, as while a full-screen window of another program has the
        // focus.
        ASSERT_EQ(QApplication::activeWindow(), nullptr);
    }
    void TearDown() override { mw.reset(); }

    std::unique_ptr<MW> mw;
};

// The parent of the modal window that `open` shows; fails the test when no
// modal window came up.
QWidget* ParentOfModalOpenedBy(const std::function<void()>& open)
{
    QPointer<QWidget> parent;
    bool shown = false;
    CloseModalWhenShown([&](QWidget* modal) {
        shown = modal != nullptr;
        if (modal)
            parent = modal->parentWidget();
    });
    open();
    EXPECT_TRUE(shown);
    return parent.data();
}

TEST_F(DialogParentTest, MessageBoxesOpenOverTheMainWindowWhenNoWindowIsActive)
{
    EXPECT_EQ(ParentOfModalOpenedBy([] { userMessages().message(QStringLiteral("A message")); }),
              mw.get());
}

TEST_F(DialogParentTest, FileDialogsOpenOverTheMainWindowWhenNoWindowIsActive)
{
    EXPECT_EQ(ParentOfModalOpenedBy([] {
                  EXPECT_TRUE(fileDialogs().openFile(QDir::tempPath(), QStringLiteral("Open")).isEmpty());
              }),
              mw.get());
}

TEST_F(DialogParentTest, TheActiveWindowOfTheProgramComesFirst)
{
    QDialog settings;
    settings.show();
    settings.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&settings));
    EXPECT_EQ(DialogParent(), &settings);
}

// The window the modal window that `open` shows is a transient of (the
// window system keeps it above that one), and whether it had the keyboard.
struct OpenedOver {
    QWindow* over = nullptr;
    bool active = false;
};

OpenedOver WhereModalOpens(const std::function<void()>& open)
{
    OpenedOver seen;
    CloseModalWhenShown([&](QWidget* modal) {
        if (!modal)
            return;
        const QWindow* handle = modal->windowHandle();
        seen.over = handle ? handle->transientParent() : nullptr;
        seen.active = QTest::qWaitForWindowActive(modal, 2000);
    });
    open();
    return seen;
}

void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Every dialog of the program is a transient of the window it opens over,
// has the keyboard while open, and is on its own again once closed.
TEST_F(DialogParentTest, DialogsOpenOverTheWindowTheyOpenFrom)
{
    struct Case {
        const char* what;
        void (*open)();
    };
    const Case cases[] = {
        {"conditions", [] { CIWinDlg::instance().ShowModal(); }},
        {"body editor", [] { CIModifDlg::instance().ShowModal(); }},
        {"preferences", [] { PrefsDlg::instance().ShowModal(); }},
        {"about", [] { AboutDlg::instance().ShowModal(); }},
        {"save picture", [] { AskPictureDlg::instance().ShowModal(); }},
        {"message box", [] { userMessages().message(QStringLiteral("A message")); }},
    };
    for (const Case& c : cases) {
        ShowActive(*mw);
        const OpenedOver seen = WhereModalOpens(c.open);
        EXPECT_EQ(seen.over, mw->windowHandle()) << c.what;
        EXPECT_TRUE(seen.active) << c.what;
    }
    QDialog conditions;
    ShowActive(conditions);
    EXPECT_EQ(WhereModalOpens([] { CIModifDlg::instance().ShowModal(); }).over, conditions.windowHandle());
    // Held by the program for its whole life, none goes with the main window.
    EXPECT_TRUE(mw->findChildren<QDialog*>().isEmpty());
    EXPECT_TRUE(conditions.findChildren<QDialog*>().isEmpty());
}

// A question asked while the time window has the keyboard opens over the
// main window: over the small time window, a click on the main window would
// hide it.
TEST_F(DialogParentTest, BoxesNeverOpenOverTheTimeWindow)
{
    ShowActive(*mw);
    CompteurWin& time = CompteurWin::instance();
    time.SetOwner(mw.get());
    time.show();
    // As a compositor does when the time window is clicked.
    QApplication::setActiveWindow(&time);
    ASSERT_EQ(QApplication::activeWindow(), &time);
    EXPECT_EQ(DialogParent(), mw.get());
    EXPECT_EQ(WhereModalOpens([] { userMessages().question(QStringLiteral("Warning !"), QStringLiteral("Go on?")); }).over,
              mw->windowHandle());
    time.SetOwner(nullptr);
    time.hide();
}

} // namespace
