#pragma once

#include "MWFixture.h"

#include "dialogs/CIModifDlg.h"
#include "display/CompteurWin.h"
#include "engine/RungeMod.h"
#include "support/RecordingMessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

// A shown 800 x 600 main window in English, with the conditions dialog
// answering as each test says (OK with the values given, unless changed),
// the boxes recorded and the shell's links recording their calls.
class RunModelFixture : public MWFixture {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        radud().Langage = 0;
        radud().SetLangage();
        radud().PrefsAreOpen = false;
        dataPlanets() = DataPlanets{};
        rungeMod() = RungeMod{};
        MWFixture::SetUp();
        CIModifDlg::ShowModalHook = [this](CIModifDlg& dialog) {
            ++dialogShown;
            calls.push_back("dialog");
            dialog.IsOk = true;
            if (answerDialog)
                answerDialog(dialog);
        };
        QObject::connect(mw.get(), &MW::menusNeedUpdate, [this] { calls.push_back("menus"); });
        QObject::connect(mw.get(), &MW::runMenusShown, [this](bool inRun) { runMenusShown = inRun; });
    }
    void TearDown() override
    {
        CIModifDlg::ShowModalHook = nullptr;
        MWFixture::TearDown();
        QLocale::setDefault(QLocale::system());
    }

    // Answers the window's request for a conditions file as the shell does:
    // read stands in for the reading, then the run is launched or not.
    void ReadFileWith(const std::function<bool()>& read)
    {
        QObject::connect(mw.get(), &MW::conditionsFileWanted, [this, read] { mw->LaunchPlanets(read()); });
    }

    // Go: the timer on and the gate open.
    void Go()
    {
        mw->Timer1()->start();
        mw->Run.TimerMayGo = true;
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            mw->Timer1_Action();
    }
    // Ticks until done() holds or the limit is reached; the ticks made.
    int TicksUntil(const std::function<bool()>& done, int limit)
    {
        int n = 0;
        while (!done() && n < limit) {
            mw->Timer1_Action();
            ++n;
        }
        return n;
    }

    // Two steps, then one after the escape test has found every body
    // outside: that step asks the question.
    void StepAfterEscapeSeen()
    {
        Ticks(2);
        mw->Run.MotionOutside = true;
        Ticks(1);
    }

    static CompteurWin& timeWindow() { return CompteurWin::instance(); }

    // The dialog's answer for a run with the fixed step 0.01.
    static void FixedStepOfHundredth(CIModifDlg& dialog)
    {
        dialog.MethodeDeCalcul = 0;
        dialog.PasInitial = 0.01;
    }

    RecordingMessages messages;
    std::function<void(CIModifDlg&)> answerDialog;
    int dialogShown = 0;
    bool runMenusShown = false;
    std::vector<std::string> calls;
};
