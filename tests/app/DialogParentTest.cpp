#include "display/DialogParent.h"
#include "app/FileDialogs.h"
#include "display/UserMessages.h"
#include "display/MW.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QTimer>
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

} // namespace
