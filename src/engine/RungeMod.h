#pragma once

#include "engine/StateVector.h"

#include <vector>

// How an adaptive step ended. Anything but Accepted means the step could not
// be made: the caller's output vector, time and steps are left untouched.
enum class AdaptStatus {
    Accepted,
    ErrorNotFinite, // a trial's error measure was infinite or not a number
    StepTooSmall,   // a trial step below the step floor (see StepTooSmall)
    TooManyTrials,  // no trial was accepted within the cap
};

struct AdaptOutcome {
    AdaptStatus status = AdaptStatus::Accepted;
    int trials = 0; // trials made, the accepted one included

    bool accepted() const { return status == AdaptStatus::Accepted; }
};

// Limits of the adaptive step. A rejected trial shrinks the step by a factor
// below 0.9, so the step floor is reached long before the trial cap; the cap
// only bounds the time a step can take whatever happens.
inline constexpr int kMaxAdaptTrials = 1000;
// Every step, fixed or adaptive, first trial or retry, must be at least this
// fraction of the larger of the time and one time unit; below it the step no
// longer moves the time meaningfully and the motion is singular there (bodies
// colliding). Steps of the adaptive method can shrink a little at every
// accepted step without a single rejection, so the floor holds for the
// accepted step too, not only for a retry.
inline constexpr double kMinStepFraction = 1e-12;

// Whether a step h taken at time x is below the floor. A step that is not a
// number counts as too small. The floor lies far above the spacing of doubles
// near x, so a step above it always moves the time.
bool StepTooSmall(double h, double x);

// The state vector before and after the current step and the results of the
// last adaptive step, with the equations of motion and the two Runge-Kutta
// integrators. One shared instance, rungeMod(). The integrators work on
// explicit vectors and masses and allocate nothing.
struct RungeMod {
    std::vector<double> yn;  // state before the next step
    std::vector<double> ym;  // state after the last step
    double xm = 0.0;         // time at the end of the last step
    double pasDone = 0.0;    // step done by the last adaptive step
    double NextStep = 0.0;   // step proposed by the last adaptive step

    // Sizes yn and ym to twelve entries before a run.
    void InitRunge();

    // Time derivative of the state under the bodies' mutual attraction,
    // gravitational constant 1. x is the time, on which nothing depends.
    static void SecondMembre(double x, ConstStateSpan y, StateSpan dydx, const BodyArray& masse);

    // One classic fourth-order Runge-Kutta step of length h (any sign).
    // y and yout may be the same vector.
    static void RungeKutta(double x, ConstStateSpan y, StateSpan yout, double& xout, double h,
                           const BodyArray& masse);

    // One accepted step under the error bound eps by step doubling with local
    // extrapolation; reports the step done and the step proposed next.
    static AdaptOutcome RungeAdapt(double x, ConstStateSpan y, StateSpan yout, double& xout,
                                   double htry, double& hdid, double& hnext, double hmax,
                                   double eps, ConstStateSpan yscal, const BodyArray& masse);

    // The same three, reading the masses of the shared calculation settings.
    static void SecondMembre(double x, ConstStateSpan y, StateSpan dydx);
    static void RungeKutta(double x, ConstStateSpan y, StateSpan yout, double& xout, double h);
    static AdaptOutcome RungeAdapt(double x, ConstStateSpan y, StateSpan yout, double& xout,
                                   double htry, double& hdid, double& hnext, double hmax,
                                   double eps, ConstStateSpan yscal);
};

RungeMod& rungeMod();
