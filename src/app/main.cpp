#include "display/MW.h"
#include "i18n/AutoLangModule.h"
#include "i18n/RadudBasic.h"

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
    QMenu* fileMenu = window.menuBar()->addMenu(QString());
    QObject::connect(&radud(), &RadudBasic::languageChanged, fileMenu,
        [fileMenu] { fileMenu->setTitle(radud().texts().FichierMenu); });
    QAction* quit = fileMenu->addAction(QStringLiteral("Quit"));
    quit->setMenuRole(QAction::QuitRole);
    quit->setShortcut(QKeySequence::Quit);
    QObject::connect(quit, &QAction::triggered, &app, &QApplication::quit);
    window.show();

    // English first, so every text exists, then the system's language.
    radud().Langage = 0;
    radud().SetLangage();
    radud().Langage = AutoLangModule::instance().GetAutomaticLangage();
    radud().SetLangage();

    return app.exec();
}
