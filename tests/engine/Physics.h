#pragma once

// Conserved quantities of the three-body problem, written out here from the
// physics rather than from the engine, so the tests check the engine against
// an independent statement of what must hold.

#include "engine/DataPlanets.h"
#include "engine/RungeMod.h"
#include "engine/StateVector.h"

#include <cmath>

namespace physics {

inline double Energy(const StateArray& y, const BodyArray& m)
{
    double kinetic = 0.0;
    double potential = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double vx = y[6 + 2 * i];
        const double vy = y[7 + 2 * i];
        kinetic += 0.5 * m[i] * (vx * vx + vy * vy);
        for (int j = i + 1; j < 3; ++j)
            potential -= m[i] * m[j] / std::hypot(y[2 * i] - y[2 * j], y[2 * i + 1] - y[2 * j + 1]);
    }
    return kinetic + potential;
}

struct Momentum {
    double px = 0.0;
    double py = 0.0;
    double magnitudeSum = 0.0; // sum of |m v| over the bodies: the scale of rounding
};

inline Momentum TotalMomentum(const StateArray& y, const BodyArray& m)
{
    Momentum p;
    for (int i = 0; i < 3; ++i) {
        p.px += m[i] * y[6 + 2 * i];
        p.py += m[i] * y[7 + 2 * i];
        p.magnitudeSum += m[i] * std::hypot(y[6 + 2 * i], y[7 + 2 * i]);
    }
    return p;
}

inline double MaxDifference(const StateArray& a, const StateArray& b)
{
    double largest = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::fmax(largest, std::fabs(a[i] - b[i]));
    return largest;
}

// A run with the adaptive method and a preset's own settings, one accepted
// step at a time, as the run step makes it.
struct AdaptiveRun {
    const DataPlanets& data;
    StateArray y;
    double t = 0.0;
    double pas;

    AdaptiveRun(const DataPlanets& settings, double initialStep)
        : data(settings), y(settings.xInit), pas(initialStep) {}

    // One step; never goes beyond `limit` in the direction of the step.
    bool Step(double limit)
    {
        const double remaining = limit - t;
        const double htry = std::fabs(pas) > std::fabs(remaining) ? remaining : pas;
        double xout = 0.0;
        double hdid = 0.0;
        double hnext = 0.0;
        const AdaptOutcome outcome = RungeMod::RungeAdapt(t, y, y, xout, htry, hdid, hnext,
            data.PasMax, data.ErrorRelativ, stateOf(data.yScale), data.Masse);
        if (!outcome.accepted())
            return false;
        t = xout;
        pas = hnext;
        return true;
    }

    bool Reached(double limit) const { return std::fabs(limit - t) <= 1e-12 * std::fmax(1.0, std::fabs(limit)); }
};

} // namespace physics
