#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <functional>

class PrefsWindow;

// The preferences dialog as its caller sees it: the values it edits, filled
// before ShowModal and read back when Ok is set. The window is made on first
// use, hidden, and lives until the program ends.
class PrefsDlg {
public:
    static PrefsDlg& instance();

    bool Ok = false;
    double Longueur = 0.0;
    bool SkyBackgroundIsStandard = true;
    QString SkyPictAbsolutePath;
    std::int32_t Spacecraft = 0;
    QColor Color1;
    QColor Color2;
    QColor Color3;
    std::int32_t PenSize1 = 1;
    std::int32_t PenSize2 = 1;
    std::int32_t PenSize3 = 1;
    bool PenVis1 = true;
    bool PenVis2 = true;
    bool PenVis3 = true;
    double RotationP2 = 0.0;
    double RotationP3 = 0.0;
    std::int32_t DelayToStart = 0;
    bool CBUpdAtStart = false; // the value of the update-at-start check box

    // Shows the window filled from the properties and returns once OK or
    // Cancel has hidden it; Ok tells which, and after OK the properties
    // hold the user's choices. Tests answer through the hook, and then no
    // window is shown.
    void ShowModal();
    static std::function<void(PrefsDlg&)> ShowModalHook;

    // The dialog's window, made hidden on first use.
    PrefsWindow& Window();

private:
    PrefsWindow* m_window = nullptr;
};
