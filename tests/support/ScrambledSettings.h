#pragma once

#include "app/App.h"
#include "i18n/AutoLangModule.h"
#include "i18n/RadudBasic.h"
#include "recent/OpenRecentModule_200.h"
#include "update/SparkleModule.h"

#include <QColor>

// Gives every value the preferences file holds one that neither a first
// launch nor any test uses, as if the process had run for a while: what a
// start-up leaves in place is then told apart from what it read or reset.
inline void ScrambleSettings(App& app)
{
    app.PrefVersion = 77;
    app.Longueur = 777.25;
    app.Scale = 77.0;
    app.Unit = 7;
    app.Orientation = 7;
    radud().Langage = 1;
    radud().MWTop = -777;
    radud().MWLeft = -778;
    AutoLangModule::instance().Automatic = false;
    OpenRecentModule_200::instance().InitRecents();
    OpenRecentModule_200::instance().AddRecent(QStringLiteral("/scrambled/left over.txt"));
    SparkleModule::instance().CheckAtStart = true;
    app.SkyBackgroundIsStandard = false;
    app.SkyPictAbsolutePath = QStringLiteral("/scrambled/sky.png");
    app.SpaceCraft = 3;
    app.Color1 = app.Color2 = app.Color3 = QColor(7, 7, 7);
    app.PenVis1 = app.PenVis2 = app.PenVis3 = false;
    app.PenSize1 = app.PenSize2 = app.PenSize3 = 7;
    app.RotationP2 = app.RotationP3 = 77.5;
    app.DelayToStart = 77;
}
