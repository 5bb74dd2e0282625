/*
 * Keeps at most one Qt base translation installed, replacing it when the language changes and
 * taking it out on destruction.
 */
#include "i18n/QtStandardTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QtStandardTranslations::~QtStandardTranslations()
{
    remove();
}

void QtStandardTranslations::apply(int langage)
{
    const char* name = nullptr;
    switch (langage) {
    case 0:
        break;
    case 1:
        name = "qtbase_fr";
        break;
    case 2:
        name = "qtbase_de";
        break;
    default:
        return;
    }
    // The old translation goes before any load, so English leaves none installed; an unknown index
    // returned above without touching it.
    remove();
    if (!name || !QCoreApplication::instance())
        return;
    if (m_translator.load(QString::fromLatin1(name),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_installed = QCoreApplication::installTranslator(&m_translator);
}

void QtStandardTranslations::remove()
{
    if (m_installed && QCoreApplication::instance())
        QCoreApplication::removeTranslator(&m_translator);
    m_installed = false;
}
