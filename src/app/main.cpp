#include "display/MW.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbivelle"));
    QApplication::setOrganizationName(QStringLiteral("Vantorelle"));

    MW window;
    QMenu* fileMenu = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction* quit = fileMenu->addAction(QStringLiteral("Quit"));
    quit->setMenuRole(QAction::QuitRole);
    quit->setShortcut(QKeySequence::Quit);
    QObject::connect(quit, &QAction::triggered, &app, &QApplication::quit);
    window.show();

    return app.exec();
}
