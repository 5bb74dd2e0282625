#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>

struct AppSettings;

// Everything the preferences file holds, gathered from its owners: the
// application's settings, the language and main-window position of the
// shared state, the recent-files list and the check-for-updates flag.
// A fresh record holds the values a first launch writes, except the
// language and window position, which come from the system and the window.
struct PreferencesRecord {
    std::int32_t PrefVersion = 8;
    double Longueur = 135.0;
    std::int32_t Unit = 0;
    std::int32_t Langage = 0;       // 0 English, 1 French, 2 German
    std::int32_t Orientation = 1;
    std::int32_t MWTop = 0;
    std::int32_t MWLeft = 0;
    QStringList RecentPaths;        // oldest first
    std::int32_t IndexDefaultRecent = -1;
    bool CheckAtStart = false;
    bool Automatic = true;          // the language follows the system's
    bool SkyBackgroundIsStandard = true;
    QString SkyPictAbsolutePath;
    std::int32_t SpaceCraft = 0;
    QColor Color1 = QColor(255, 0, 0);
    QColor Color2 = QColor(0, 255, 0);
    QColor Color3 = QColor(0, 0, 255);
    bool PenVis1 = true;
    bool PenVis2 = true;
    bool PenVis3 = true;
    std::int32_t PenSize1 = 1;
    std::int32_t PenSize2 = 1;
    std::int32_t PenSize3 = 1;
    double RotationP2 = 4.1;
    double RotationP3 = 8.3;
    std::int32_t DelayToStart = 0;

    // The application settings part, copied from and back into the
    // application object; the other owners' values are copied by the caller.
    void TakeSettingsFrom(const AppSettings& settings);
    void PutSettingsInto(AppSettings& settings) const;
};
