#include "engine/MomentumCompensation.h"

#include <cmath>

namespace {

// Massless others (valid in conditions files), or a typed mass that makes
// the total mass 0, leave nothing to share the change among: no
// compensation then, rather than velocities that are not numbers. A
// negative total (a mass on its way through "-" while typed) still shares
// the change exactly, so the total momentum is kept throughout.
bool UsableDivisor(double d)
{
    return std::isfinite(d) && d != 0.0;
}

} // namespace

void AdjustVelocityChange(MomentumEdit& edit, bool keep)
{
    edit.DV = edit.XVVit.Operator_Subtract(edit.XVVit0);
    const double others = edit.Mass[0] + edit.Mass[1];
    if (keep && UsableDivisor(others)) {
        const double f = edit.XMass / others;
        edit.VVit[0] = edit.VVit[0].Operator_Subtract(edit.DV.Operator_MultiplyRight(f));
        edit.VVit[1] = edit.VVit[1].Operator_Subtract(edit.DV.Operator_MultiplyRight(f));
    }
    edit.XVVit0.Set(edit.XVVit);
    // Summed in this order, so that the shown total is reproducible.
    TPtDbl total(0.0, 0.0);
    total = total.Operator_Add(edit.VVit[0].Operator_MultiplyRight(edit.Mass[0]));
    total = total.Operator_Add(edit.VVit[1].Operator_MultiplyRight(edit.Mass[1]));
    total = total.Operator_Add(edit.XVVit.Operator_MultiplyRight(edit.XMass));
    edit.QMV = total;
}

void ChangeMass(MomentumEdit& edit, double m, bool keep)
{
    const double newTotal = (m + edit.Mass[0]) + edit.Mass[1];
    if (keep) {
        if (!UsableDivisor(newTotal)) {
            // The velocities stay as the reference mass left them, so the
            // next mass that can be compensated restores the total.
            edit.XMass = m;
            AdjustVelocityChange(edit, keep);
            return;
        }
        const double f = (m - edit.XMass0) / newTotal;
        const TPtDbl dv = edit.XVVit.Operator_MultiplyRight(f);
        edit.VVit[0] = edit.VVit[0].Operator_Subtract(dv);
        edit.VVit[1] = edit.VVit[1].Operator_Subtract(dv);
        edit.XVVit = edit.XVVit0.Operator_Subtract(dv);
        edit.XVVit0.Set(edit.XVVit);
    }
    edit.XMass0 = m;
    edit.XMass = m;
    AdjustVelocityChange(edit, keep);
}
