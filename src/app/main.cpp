#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/MainWindowLink.h"
#include "display/MW.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbivelle"));
    QApplication::setOrganizationName(QStringLiteral("Vantorelle"));
    QApplication::setApplicationVersion(App::VersionNumber());

    // The application object and its menu bar, with every command bound,
    // exist before the main window.
    App& app = App::instance();
    MainMenuBar& bar = MainMenuBar::instance();
    MW window;
    window.setMenuBar(&bar);
    MainWindowLink link(window);
    app.SetRunWindow(&link);

    QTimer::singleShot(0, &app, &App::Event_Open);
    return qtApp.exec();
}
