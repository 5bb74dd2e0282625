#include "app/ProgramStart.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/MainWindowLink.h"
#include "display/DialogFocus.h"
#include "display/KeptWindowSize.h"
#include "display/MW.h"
#include "display/SizelessStateGuard.h"

#include <QApplication>
#include <QTimer>

#include <csignal>

void ProgramStart::PrepareProcess()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

ProgramStart::ProgramStart()
{
    PrepareProcess();
    QApplication::setApplicationName(QStringLiteral("Orbivelle"));
    QApplication::setOrganizationName(QStringLiteral("Vantorelle"));
    QApplication::setApplicationVersion(App::VersionNumber());
    m_dialogFocus = std::make_unique<DialogFocus>();
    QApplication::instance()->installEventFilter(m_dialogFocus.get());
    m_keptWindowSize = std::make_unique<KeptWindowSize>();
    QApplication::instance()->installEventFilter(m_keptWindowSize.get());
    m_sizelessStateGuard = std::make_unique<SizelessStateGuard>();
    QApplication::instance()->installEventFilter(m_sizelessStateGuard.get());

    // The application object and its menu bar, with every command bound,
    // exist before the main window.
    App& app = App::instance();
    MainMenuBar& bar = MainMenuBar::instance();
    m_window = std::make_unique<MW>();
    m_window->setMenuBar(&bar);
    m_link = std::make_unique<MainWindowLink>(*m_window);
    app.SetRunWindow(m_link.get());
    Wire(app, *m_window, *m_link);
}

// The shell drives the window through the link; the window tells the shell
// what happened only through these signals.
void ProgramStart::Wire(App& app, MW& window, RunWindow& link)
{
    window.UseSettings(app);
    QObject::connect(&window, &MW::menusNeedUpdate, &app, &App::UpdateMenus);
    QObject::connect(&window, &MW::runMenusShown, &app, &App::ShowRunMenus);
    QObject::connect(&window, &MW::conditionsFileWanted, &app,
                     [&app, &link] { link.LaunchPlanets(app.ReadInitialConditions()); });
    QObject::connect(&window, &MW::closeRequested, &app,
                     [&app](bool* keepOpen) { *keepOpen = app.Event_CancelClose(); });
    QObject::connect(&window, &MW::bodyEditRequested, &app, &App::BodyPressed);
    QObject::connect(&app, &App::skyPictureLoaded, &window, [&link](const QImage& picture) {
        link.SetSkyPict(picture);
        link.SetSkyPicture();
    });
}

ProgramStart::~ProgramStart()
{
    App& app = App::instance();
    if (app.runWindow() == m_link.get())
        app.SetRunWindow(nullptr);
    // The link lets go of the window before the window (and the menu bar it
    // holds) goes.
    m_link.reset();
    m_window.reset();
}

void ProgramStart::PostOpen()
{
    QTimer::singleShot(0, &App::instance(), &App::Event_Open);
}
