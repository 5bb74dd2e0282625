#include "app/ProgramStart.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/MainWindowLink.h"
#include "display/MW.h"

#include <QApplication>
#include <QTimer>

ProgramStart::ProgramStart()
{
    QApplication::setApplicationName(QStringLiteral("Orbivelle"));
    QApplication::setOrganizationName(QStringLiteral("Vantorelle"));
    QApplication::setApplicationVersion(App::VersionNumber());

    // The application object and its menu bar, with every command bound,
    // exist before the main window.
    App& app = App::instance();
    MainMenuBar& bar = MainMenuBar::instance();
    m_window = std::make_unique<MW>();
    m_window->setMenuBar(&bar);
    m_link = std::make_unique<MainWindowLink>(*m_window);
    app.SetRunWindow(m_link.get());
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
