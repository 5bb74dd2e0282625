#include "engine/RungeMod.h"

#include "engine/DataPlanets.h"

#include <algorithm>
#include <cmath>

RungeMod& rungeMod()
{
    static RungeMod state;
    return state;
}

void RungeMod::InitRunge()
{
    yn.resize(kStateSize);
    ym.resize(kStateSize);
}

// Every operation below keeps its order and rounding: the results must be
// the same bit for bit wherever they are computed.
//
// The pull of body j on body i is masse[j] * (r_j - r_i) / |r_j - r_i|^3,
// summed over j in increasing order from 0.0. The squared distance and its
// root are the same bits for (i, j) and (j, i), since swapping the bodies only
// negates the exact differences, so they are computed once per pair; each
// ordered pair keeps its own quotient with the attracting body's mass.
void RungeMod::SecondMembre(double /*x*/, ConstStateSpan y, StateSpan dydx, const BodyArray& masse)
{
    for (int i = 0; i < kBodyCount; ++i) {
        dydx[2 * i] = y[6 + 2 * i];
        dydx[2 * i + 1] = y[7 + 2 * i];
    }

    double r2[kBodyCount][kBodyCount];
    double r[kBodyCount][kBodyCount];
    for (int i = 0; i < kBodyCount; ++i) {
        for (int j = i + 1; j < kBodyCount; ++j) {
            const double dx = y[2 * j] - y[2 * i];
            const double dy = y[2 * j + 1] - y[2 * i + 1];
            r2[i][j] = r2[j][i] = dx * dx + dy * dy;
            r[i][j] = r[j][i] = std::sqrt(r2[i][j]);
        }
    }

    for (int i = 0; i < kBodyCount; ++i) {
        double ax = 0.0;
        double ay = 0.0;
        for (int j = 0; j < kBodyCount; ++j) {
            if (j == i)
                continue;
            const double dx = y[2 * j] - y[2 * i];
            const double dy = y[2 * j + 1] - y[2 * i + 1];
            const double factor = (masse[j] / r2[i][j]) / r[i][j];
            ax = ax + dx * factor;
            ay = ay + dy * factor;
        }
        dydx[6 + 2 * i] = ax;
        dydx[7 + 2 * i] = ay;
    }
}

void RungeMod::RungeKutta(double x, ConstStateSpan y, StateSpan yout, double& xout, double h,
                          const BodyArray& masse)
{
    StateArray yt;
    StateArray k1;
    StateArray k2;
    StateArray k3;
    StateArray k4;

    const double hh = 0.5 * h;
    const double h6 = h * 0.166666666666667;
    SecondMembre(x, y, k1, masse);
    for (std::size_t i = 0; i < kStateSize; ++i)
        yt[i] = y[i] + hh * k1[i];
    const double xh = x + hh;
    SecondMembre(xh, yt, k2, masse);
    for (std::size_t i = 0; i < kStateSize; ++i)
        yt[i] = y[i] + hh * k2[i];
    SecondMembre(xh, yt, k3, masse);
    for (std::size_t i = 0; i < kStateSize; ++i)
        yt[i] = y[i] + h * k3[i];
    xout = x + h;
    SecondMembre(xout, yt, k4, masse);
    for (std::size_t i = 0; i < kStateSize; ++i)
        yout[i] = y[i] + h6 * ((k1[i] + 2 * (k2[i] + k3[i])) + k4[i]);
}

bool StepTooSmall(double h, double x)
{
    // Written so that a step that is not a number counts as too small.
    return !(std::fabs(h) >= kMinStepFraction * std::max(std::fabs(x), 1.0));
}

AdaptOutcome RungeMod::RungeAdapt(double x, ConstStateSpan y, StateSpan yout, double& xout,
                                  double htry, double& hdid, double& hnext, double hmax,
                                  double eps, ConstStateSpan yscal, const BodyArray& masse)
{
    StateArray oneStep;
    StateArray twoSteps;
    double h = htry;
    double errmax = 0.0;
    double xFull = 0.0;
    int trials = 0;

    for (;;) {
        if (StepTooSmall(h, x))
            return {AdaptStatus::StepTooSmall, trials};
        ++trials;
        const double hh = 0.5 * h;
        double t = 0.0;
        RungeKutta(x, y, oneStep, t, hh, masse);
        RungeKutta(t, oneStep, twoSteps, t, hh, masse);
        RungeKutta(x, y, oneStep, xFull, h, masse);

        errmax = 0.0;
        for (std::size_t i = 0; i < kStateSize; ++i) {
            oneStep[i] = twoSteps[i] - oneStep[i];
            const double scaled = std::fabs(oneStep[i] / yscal[i]);
            // A difference that is not a number must not be lost by the
            // comparison: it makes the whole measure not a number.
            if (scaled > errmax || std::isnan(scaled))
                errmax = scaled;
        }
        errmax = errmax / eps;

        if (!std::isfinite(errmax))
            return {AdaptStatus::ErrorNotFinite, trials};
        if (!(errmax > 1.0))
            break;
        if (trials >= kMaxAdaptTrials)
            return {AdaptStatus::TooManyTrials, trials};
        h = (0.9 * h) * std::pow(errmax, -0.25);
    }

    xout = xFull;
    hdid = h;
    if (errmax > 0.0006)
        hnext = (0.9 * h) * std::pow(errmax, -0.2);
    else
        hnext = 4.0 * h;
    if (hnext > hmax)
        hnext = hmax;
    for (std::size_t i = 0; i < kStateSize; ++i)
        yout[i] = twoSteps[i] + oneStep[i] * 0.066666666666667;
    return {AdaptStatus::Accepted, trials};
}

void RungeMod::SecondMembre(double x, ConstStateSpan y, StateSpan dydx)
{
    SecondMembre(x, y, dydx, dataPlanets().Masse);
}

void RungeMod::RungeKutta(double x, ConstStateSpan y, StateSpan yout, double& xout, double h)
{
    RungeKutta(x, y, yout, xout, h, dataPlanets().Masse);
}

AdaptOutcome RungeMod::RungeAdapt(double x, ConstStateSpan y, StateSpan yout, double& xout,
                                  double htry, double& hdid, double& hnext, double hmax,
                                  double eps, ConstStateSpan yscal)
{
    return RungeAdapt(x, y, yout, xout, htry, hdid, hnext, hmax, eps, yscal, dataPlanets().Masse);
}
