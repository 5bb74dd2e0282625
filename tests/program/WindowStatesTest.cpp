#include "ProgramFixture.h"

#include <QDialog>
#include <QWindow>
#include <QtTest/QTest>

namespace {

constexpr Qt::WindowStates kScreenFilling = Qt::WindowMaximized | Qt::WindowFullScreen;

// Runs `act` once, as the window system's report that the window fills the
// screen is delivered: the moment a maximise is under way.
class WhileFilled : public QObject {
public:
    explicit WhileFilled(std::function<void()> act)
        : m_act(std::move(act))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_act && event->type() == QEvent::WindowStateChange
            && (static_cast<QWindow*>(watched)->windowStates() & kScreenFilling))
            std::exchange(m_act, nullptr)();
        return false;
    }

private:
    std::function<void()> m_act;
};

enum class Which { TimeWindow, Dialog };

// What a title bar drawn by the toolkit or the compositor asks of the time
// window or of a dialog, with the program's own window filters (nothing is
// installed by the test): each window is back in its normal state at the size
// it is laid out at, bound to it, and the main window full screen as it was.
TEST_F(ProgramTest, WindowsOfOneSizeAnswerEveryStateAndTheMainWindowKeepsTheScreen)
{
    Command("PythagoreMenu");
    Command("ToolGo");
    Command("ToolStop");
    ASSERT_TRUE(CompteurWin::instance().isVisible());
    ASSERT_TRUE(window().windowHandle()->windowStates() & Qt::WindowFullScreen);

    const auto takeTheScreenFromTheMainWindow = [this](QWidget&) {
        // As sway does when another window goes full screen: the main
        // window's loss is reported first.
        window().windowHandle()->setWindowStates(Qt::WindowNoState);
    };
    const struct Row {
        const char* name;
        Which which;
        Qt::WindowState asked;
        int times = 1;
        std::function<void(QWidget&)> before;
        std::function<void(QWidget&)> during;
        std::function<void(QWidget&)> after;
        bool laidOutAnew = false;
    } rows[] = {
        {"time window maximised", Which::TimeWindow, Qt::WindowMaximized},
        {"time window full screen", Which::TimeWindow, Qt::WindowFullScreen},
        {"time window maximised a second time", Which::TimeWindow, Qt::WindowMaximized, 2},
        {"dialog maximised a second time", Which::Dialog, Qt::WindowMaximized, 2},
        {"dialog full screen a second time", Which::Dialog, Qt::WindowFullScreen, 2},
        {"a normal state reported before the maximised one", Which::TimeWindow, Qt::WindowMaximized, 1,
         [](QWidget& w) { w.windowHandle()->setWindowStates(Qt::WindowNoState); }},
        {"dialog laid out anew while a maximise is under way", Which::Dialog, Qt::WindowMaximized, 1, nullptr,
         [](QWidget& w) { w.setFixedSize(w.minimumWidth() + 40, w.minimumHeight() + 30); }, nullptr, true},
        {"time window laid out anew while a maximise is under way", Which::TimeWindow, Qt::WindowMaximized, 1,
         nullptr, [](QWidget& w) { w.setFixedSize(w.minimumWidth(), w.minimumHeight() + 24); }, nullptr, true},
        {"dialog hidden while a maximise is under way", Which::Dialog, Qt::WindowMaximized, 1, nullptr,
         [](QWidget& w) { w.hide(); }, [](QWidget& w) { w.show(); }},
        {"time window hidden while full screen is under way", Which::TimeWindow, Qt::WindowFullScreen, 1, nullptr,
         [](QWidget& w) { w.hide(); }, [this](QWidget&) { Command("ShowHideTimeMenu"); }},
        {"full screen taken from the main window for the time window", Which::TimeWindow, Qt::WindowFullScreen, 1,
         takeTheScreenFromTheMainWindow},
        {"full screen taken from the main window for a dialog", Which::Dialog, Qt::WindowFullScreen, 1,
         takeTheScreenFromTheMainWindow},
        {"time window minimised through its window", Which::TimeWindow, Qt::WindowMinimized, 1, nullptr, nullptr,
         [this](QWidget& w) {
             EXPECT_FALSE(w.isVisible()) << "a minimised time window is hidden";
             Command("ShowHideTimeMenu");
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QDialog dialog(&window());
        dialog.setFixedSize(300, 200);
        QWidget& shown = row.which == Which::Dialog ? static_cast<QWidget&>(dialog) : CompteurWin::instance();
        shown.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
        const QSize laidOut = shown.size();
        if (row.before)
            row.before(shown);
        for (int i = 0; i < row.times; ++i) {
            WhileFilled during(row.during ? [&] { row.during(shown); } : std::function<void()>());
            shown.windowHandle()->installEventFilter(&during);
            // As a title bar drawn by the toolkit asks: the window, not its widget.
            shown.windowHandle()->setWindowStates(row.asked);
            QTest::qWait(50);
            if (shown.isVisible())
                EXPECT_TRUE(QTest::qWaitFor([&] { return !(shown.windowHandle()->windowStates() & ~Qt::WindowActive); }, 2000))
                    << "time " << i + 1;
            shown.windowHandle()->removeEventFilter(&during);
        }
        if (row.after)
            row.after(shown);
        ASSERT_TRUE(shown.isVisible());
        const QSize size = shown.minimumSize();
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown.size() == size; }, 2000)) << shown.size().width() << "x" << shown.size().height();
        EXPECT_EQ(shown.maximumSize(), size);
        EXPECT_EQ(size == laidOut, !row.laidOutAnew);
        EXPECT_EQ(shown.windowState() & ~Qt::WindowActive, Qt::WindowNoState);
        EXPECT_TRUE(QTest::qWaitFor([&] { return bool(window().windowHandle()->windowStates() & Qt::WindowFullScreen); }, 2000))
            << "the main window is not full screen";
        EXPECT_TRUE(window().windowState() & Qt::WindowFullScreen);
        if (row.which == Which::TimeWindow && row.laidOutAnew)
            CompteurWin::instance().StackLines();
        // The main window full screen again whatever the row did to it.
        window().windowHandle()->setWindowStates(Qt::WindowFullScreen);
        QTest::qWait(20);
    }
}

// A compositor that gives the keyboard to the window it makes full screen
// (sway) must not be asked to while a modal dialog blocks that window: the
// main window takes the screen back once the dialog has closed, and the
// keyboard stays with the dialog meanwhile.
TEST_F(ProgramTest, FullScreenTakenForAModalDialogComesBackOnceItCloses)
{
    ASSERT_TRUE(window().windowHandle()->windowStates() & Qt::WindowFullScreen);
    for (const Qt::WindowModality modality : {Qt::WindowModal, Qt::ApplicationModal}) {
        SCOPED_TRACE(modality);
        QDialog dialog(&window());
        dialog.setFixedSize(300, 200);
        dialog.setWindowModality(modality);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // As sway reports it: the main window's loss first.
        window().windowHandle()->setWindowStates(Qt::WindowNoState);
        dialog.windowHandle()->setWindowStates(Qt::WindowFullScreen);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !(dialog.windowHandle()->windowStates() & ~Qt::WindowActive); }, 2000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.size() == QSize(300, 200); }, 2000));
        QTest::qWait(100);
        EXPECT_FALSE(window().windowHandle()->windowStates() & Qt::WindowFullScreen)
            << "made full screen while the dialog blocks it";
        dialog.close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return bool(window().windowHandle()->windowStates() & Qt::WindowFullScreen); }, 2000))
            << "not full screen again once the dialog closed";
    }
}

} // namespace
