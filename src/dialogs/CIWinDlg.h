#pragma once

#include "geometry/TPtDbl.h"

#include <array>
#include <cstdint>
#include <functional>

// The editor of one body: position, velocity, mass and radius, knowing the
// two other bodies so that it can keep the total momentum. The caller fills
// the public properties, calls ShowModal and reads them back.
class CIWinDlg {
public:
    static CIWinDlg& instance();

    std::int32_t Index = 0;
    TPtDbl XPPos;
    TPtDbl XVVit;
    double XMass = 0.0;
    double XRadius = 0.0;
    std::array<TPtDbl, 2> PPos{};   // the other bodies, lower index first
    std::array<TPtDbl, 2> VVit{};
    std::array<double, 2> Mass{};
    TPtDbl QMV;                     // total momentum
    bool KeepCDG = false;
    bool KeepQMV = false;
    bool IsOk = false;

    // Shows the editor modally. Until the editor's window exists the default
    // answers Cancel; tests put their own answer here.
    void ShowModal();
    static std::function<void(CIWinDlg&)> ShowModalHook;
};
