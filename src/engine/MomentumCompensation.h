#pragma once

#include "geometry/TPtDbl.h"

#include <array>

// The body editor's view of the three bodies' motion: the edited body, the
// two others (lower index first) and their total momentum. A change of the
// edited body's velocity or mass may be paid for by the two others, so that
// the total momentum keeps whatever value it had.
struct MomentumEdit {
    TPtDbl XVVit;                // velocity of the edited body
    TPtDbl XVVit0;               // its velocity as the last adjustment left it
    TPtDbl DV;                   // the velocity change the last adjustment took
    double XMass = 0.0;          // mass of the edited body
    double XMass0 = 0.0;         // its mass as the last mass change left it
    std::array<double, 2> Mass{};
    std::array<TPtDbl, 2> VVit{};
    TPtDbl QMV;                  // total momentum
};

// Takes the change of XVVit since XVVit0. When keep is set and the two others
// have a mass, they lose together the momentum the edited body gained, each
// changing its velocity by the same amount. Then XVVit0 = XVVit and QMV is
// summed anew.
void AdjustVelocityChange(MomentumEdit& edit, bool keep);

// Gives the edited body the mass m. When keep is set, all three velocities
// shift by the same amount so that the total momentum stays as it was;
// when the new total mass is 0 (or not a number) nothing can be shifted,
// and the reference mass XMass0 stays, so that the next mass compensates
// from it. Then adjusts as above (no velocity change is left to take).
void ChangeMass(MomentumEdit& edit, double m, bool keep);
