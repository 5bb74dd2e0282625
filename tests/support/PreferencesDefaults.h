#pragma once

#include "app/App.h"
#include "i18n/AutoLangModule.h"
#include "i18n/RadudBasic.h"
#include "recent/OpenRecentModule_200.h"
#include "update/SparkleModule.h"

#include <QDir>
#include <QStandardPaths>

// What the start-up sets before it reads the preferences file: every value
// the file holds at its default, and the file's place in the (temporary)
// configuration folder, created when missing.
inline void SetPreferencesDefaults(App& app)
{
    app.PrefVersion = 8;
    app.DelayToStart = 0;
    OpenRecentModule_200::instance().InitRecents();
    app.PreferencesFileName = QStringLiteral("MacPrefsOrbivelle.txt");
    app.PrefsFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Vantorelle");
    QDir().mkpath(app.PrefsFolder);
    app.PrefFile = app.PrefsFolder + u'/' + app.PreferencesFileName;
    app.SkyBackgroundIsStandard = true;
    app.SkyPictAbsolutePath.clear();
    app.DefaultLength = 135.0;
    app.Longueur = app.DefaultLength;
    app.Unit = 0;
    app.Orientation = 1;
    radud().Langage = AutoLangModule::instance().GetAutomaticLangage();
    SparkleModule::instance().CheckAtStart = false;
    app.SetIntroductionDefaults();
    app.PreferencesFileInUse = false;
}
