#pragma once

#include "support/AnsweringDialogs.h"
#include "support/RecordingMessages.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/ProgramStart.h"
#include "app/ShellSeams.h"
#include "dialogs/AskPictureDlg.h"
#include "dialogs/CIModifDlg.h"
#include "dialogs/CIWinDlg.h"
#include "display/CompteurWin.h"
#include "display/MW.h"
#include "engine/DataPlanets.h"
#include "engine/RunState.h"
#include "i18n/RadudBasic.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>

// The program as main() makes it (application object, menu bar, main window
// and the link between them), started by its own open event for a user who
// has never run it. Only the boxes, the dialogs and the platform services
// are answered by the test; commands are given through the menu items.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(ConfigFolder()).removeRecursively();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        ShellSeams::AvailableScreenSize = [] { return QSize(1920, 1200); };
        ShellSeams::NetworkInterfaces = [] { return std::vector<ShellSeams::NetInterface>{}; };
        ShellSeams::OpenUrl = [](const QUrl&) { return true; };
        ShellSeams::Wait = [](int) { };
        ShellSeams::PageSetupDialog = [](QPrinter&) { return false; };
        CIModifDlg::ShowModalHook = [this](CIModifDlg& dialog) {
            dialog.IsOk = true;
            if (answerConditions)
                answerConditions(dialog);
        };
        CIWinDlg::ShowModalHook = [this](CIWinDlg& dialog) {
            dialog.IsOk = false;
            ++editorShown;
            if (answerEditor)
                answerEditor(dialog);
        };
        AskPictureDlg::ShowModalHook = [this](AskPictureDlg& dialog) {
            dialog.IsOk = false;
            if (answerPicture)
                answerPicture(dialog);
        };
        Start();
    }

    void TearDown() override
    {
        Quit();
        CIModifDlg::ShowModalHook = nullptr;
        CIWinDlg::ShowModalHook = nullptr;
        AskPictureDlg::ShowModalHook = nullptr;
        ShellSeams::Reset();
    }

    // A new launch: the program's objects made anew, then its open event.
    void Start()
    {
        Quit();
        program = std::make_unique<ProgramStart>();
        program->PostOpen();
        RunPosted();
        ASSERT_EQ(window().Run.Mode, 0) << "the program opens on the introduction";
    }

    void Quit()
    {
        if (!program)
            return;
        CompteurWin::instance().hide();
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What the event loop would run next, without letting the step timer
    // tick on its own.
    static void RunPosted() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

    static QString ConfigFolder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/Vantorelle");
    }

    MW& window() const { return program->Window(); }

    static QAction* Item(const char* name)
    {
        return MainMenuBar::instance().Item(QString::fromLatin1(name));
    }

    // A menu command as the user gives it: the item must be there to choose.
    void Command(const char* name)
    {
        QAction* item = Item(name);
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(item->isVisible() && item->isEnabled()) << name << " cannot be chosen";
        item->trigger();
        RunPosted();
    }

    // Ticks of the step timer, which must be running; each runs one step.
    void Steps(int n)
    {
        ASSERT_TRUE(window().Timer1()->isActive()) << "the run is not going";
        for (int i = 0; i < n; ++i)
            window().Timer1_Action();
    }

    // The figure-eight run until it is found periodic and stopped there,
    // the time window saying so.
    void StopTheFigureEightOncePeriodic()
    {
        Command("CIChencinerMenu");
        Command("ToolGo");
        for (int i = 0; i < 5000 && !window().Run.MotionIsPeriodic; ++i)
            window().Timer1_Action();
        ASSERT_TRUE(window().Run.MotionIsPeriodic);
        // The time window tells what a step found with the next one.
        Steps(1);
        Command("ToolStop");
        ASSERT_EQ(CompteurWin::instance().LabelPeriodic()->text(), radud().texts().PeriodicMotion);
    }

    // The pixel a world position should be drawn at: the sky skyWidth wide
    // and centred on the origin across the whole drawing surface, y upwards.
    QPoint ExpectedPixel(double x, double y, double skyWidth) const
    {
        const QSize surface = window().Win()->size();
        const double perUnit = surface.width() / skyWidth;
        return QPoint(static_cast<int>(std::lround(surface.width() / 2.0 + x * perUnit)),
                      static_cast<int>(std::lround(surface.height() / 2.0 - y * perUnit)));
    }

    // Where body i's picture stands on the drawing surface: its centre.
    QPoint SpriteCentre(int i) const
    {
        const QRect shown = window().Planet[static_cast<std::size_t>(i)].PixShape->geometry();
        return QPoint(shown.x() + shown.width() / 2, shown.y() + shown.height() / 2);
    }

    std::unique_ptr<ProgramStart> program;
    RecordingMessages messages;
    AnsweringDialogs files;
    std::function<void(CIModifDlg&)> answerConditions;
    std::function<void(CIWinDlg&)> answerEditor;
    std::function<void(AskPictureDlg&)> answerPicture;
    int editorShown = 0;
};

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Off by at most one pixel on each axis: halves are rounded either way.
inline ::testing::AssertionResult Near(const QPoint& actual, const QPoint& expected)
{
    if (std::abs(actual.x() - expected.x()) <= 1 && std::abs(actual.y() - expected.y()) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "(" << actual.x() << ", " << actual.y() << ") is not near (" << expected.x() << ", "
        << expected.y() << ")";
}
