#pragma once

#include "engine/MomentumCompensation.h"
#include "geometry/TPtDbl.h"

#include <array>
#include <cstdint>
#include <functional>

// The editor of one body: position, velocity, mass and radius, knowing the
// two other bodies so that it can keep the total momentum. The caller fills
// the public properties, calls ShowModal and reads them back. The properties
// are a plain copyable value; the window that edits them (CIWinDlgWindow) is
// made on first showing and kept hidden between showings.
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

    // References of the open editor: the position, velocity and mass as the
    // opening or the last adjustment left them, and the last velocity change.
    TPtDbl XPPos0;
    TPtDbl XVVit0;
    TPtDbl DV;
    double XMass0 = 0.0;

    // The velocities, masses and total as the momentum bookkeeping sees them.
    MomentumEdit Momentum() const;
    void SetMomentum(const MomentumEdit& edit);

    // Shows the editor modally and returns once the user has answered; IsOk
    // tells OK from Cancel. Tests put their own answer here instead: called
    // with the filled properties, it sets IsOk and may change them.
    void ShowModal();
    static std::function<void(CIWinDlg&)> ShowModalHook;
};
