/*
 * Menu-bar command handlers of App. Each *_Action forwards one item to a method of App or a shared
 * module. The preset items all go through SetUpRun, which cancels any waiting Go, holds the step
 * loop and then calls a RunWindow start routine. UpdateMenus and ShowRunMenus look items up by
 * name through MainMenuBar and set their visibility from the conditions folder, the changed flag
 * and the run mode. Most calls that reach the window check that m_runWindow is set first.
 */
#include "app/App.h"

#include "app/MainMenuBar.h"
#include "app/RecentFilesMenu.h"
#include "recent/OpenRecentModule_200.h"
#include "app/RunWindow.h"
#include "dialogs/AskPictureDlg.h"
#include "i18n/RadudBasic.h"
#include "settings/AboutDlg.h"
#include "update/SparkleModule.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>

// The help, about and printer handlers return false; every other handler in this file returns
// true.
bool App::AidePreferences_Action()
{
    DoPrefs();
    return false;
}

bool App::AideApropos_Action()
{
    AboutDlg::instance().ShowModal();
    return false;
}

bool App::FilePrtOptions_Action()
{
    PrinterSetUp();
    return false;
}

// Shared by SubMenu0 to SubMenu14; item is the position in the recents submenu.
bool App::SubMenuN(int item)
{
    RecentFilesMenu::instance().DoMenuRecents(item);
    return true;
}

// The cleared list is saved to preferences at once, so it stays cleared after a restart.
bool App::MenuSuppress_Action()
{
    OpenRecentModule_200::instance().InitRecents();
    WritePreferences();
    return true;
}

bool App::MenuCheckUpdate_Action()
{
    SparkleModule::instance().VerifieMiseAJour();
    return true;
}

bool App::ToolGo_Action()
{
    DoGo();
    return true;
}

bool App::ToolStop_Action()
{
    StopIt();
    return true;
}

// The generation is bumped before the null check, so a waiting Go is cancelled even without a
// window. The timer is off and may not go again before start runs.
bool App::SetUpRun(void (RunWindow::*start)(), bool hideTimeWindow)
{
    // A Go still waiting its delay belongs to the old conditions.
    ++m_goGeneration;
    if (!m_runWindow)
        return true;
    m_runWindow->SetTimerEnabled(false);
    m_runWindow->SetTimerMayGo(false);
    if (hideTimeWindow)
        m_runWindow->SetTimeWindowVisible(false);
    (m_runWindow->*start)();
    return true;
}

bool App::CILagrangeMenu_Action() { return SetUpRun(&RunWindow::StartLagrange, true); }
bool App::CIChencinerMenu_Action() { return SetUpRun(&RunWindow::StartChenciner, true); }
bool App::CICrissMenu_Action() { return SetUpRun(&RunWindow::StartCriss, true); }
bool App::PythagoreMenu_Action() { return SetUpRun(&RunWindow::StartPythagore, true); }
bool App::CIFromFileMenu_Action() { return SetUpRun(&RunWindow::StartFromFile, true); }
// The solar system keeps the time window as it is.
bool App::SolaireMenu_Action() { return SetUpRun(&RunWindow::StartSolaire, false); }

bool App::SaveCIMenu_Action()
{
    // The run stops first, so the saved conditions are the ones in place when the save dialog
    // opens.
    StopIt();
    WriteInitialConditions();
    return true;
}

bool App::CIModMenu_Action()
{
    if (m_runWindow)
        m_runWindow->ModifyCalculConditions();
    return true;
}

bool App::SavePictMenu_Action()
{
    // The dialog starts from the current WithPicture setting. Its choice is copied back only on
    // OK, so Cancel leaves the setting as it was.
    AskPictureDlg& ask = AskPictureDlg::instance();
    ask.WithPicture = WithPicture;
    ask.Scene = [this] { return CanvasScene(); };
    ask.ShowModal();
    if (!ask.IsOk)
        return true;
    WithPicture = ask.WithPicture;
    SavePictureToChosenFile();
    return true;
}

// The sky is reset and the run stopped before the introduction is set up, and DoGo then restarts
// the step loop on it.
bool App::IntroMenu_Action()
{
    if (m_runWindow)
        m_runWindow->SetSkyPicture();
    StopIt();
    if (m_runWindow)
        m_runWindow->InitIndroduction();
    DoGo();
    return true;
}

bool App::ShowHideTimeMenu_Action()
{
    if (m_runWindow)
        m_runWindow->SetTimeWindowVisible(!m_runWindow->TimeWindowVisible());
    return true;
}

bool App::AideHelp_Action()
{
    DoHelp();
    return true;
}

// "From file..." shows only when the conditions folder is set, exists and holds at least one
// entry, hidden ones included. The Tool menu shows only while the window is in mode 1.
void App::UpdateMenus()
{
    MainMenuBar& bar = MainMenuBar::instance();
    bool haveConditions = false;
    if (!AppFolderCI.isEmpty()) {
        const QDir folder(AppFolderCI);
        if (folder.exists())
            haveConditions = !folder.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    bar.Item(QStringLiteral("CIFromFileMenu"))->setVisible(haveConditions);
    bar.Item(QStringLiteral("SaveCIMenu"))->setVisible(RadudBasic::instance().CalculConditionsHaveChanged);
    bar.Item(QStringLiteral("ToolMenu"))->setVisible(m_runWindow && m_runWindow->Mode() == 1);
}

void App::ShowRunMenus(bool inRun)
{
    MainMenuBar& bar = MainMenuBar::instance();
    for (const char* name : {"ToolMenu", "CIModMenu", "ShowHideTimeMenu"}) {
        if (QAction* item = bar.Item(QString::fromLatin1(name)))
            item->setVisible(inRun);
    }
    // The time-window item is usable in a run only.
    if (QAction* item = bar.Item(QStringLiteral("ShowHideTimeMenu")))
        item->setEnabled(inRun);
}

// This returns false in every case, so RequestQuit always quits after refreshing the menus.
bool App::DoClose()
{
    UpdateMenus();
    return false;
}

void App::RequestQuit()
{
    if (!Event_CancelClose())
        QCoreApplication::quit();
}
