#include "controls/NumericStep.h"

#include "geometry/RealToInt.h"

std::int32_t StepWhole(double shown, double step, const NumericLimits& limits)
{
    const std::int32_t n = RealToInt32(shown);
    std::int32_t m = RealToInt32(static_cast<double>(n) + step);
    if (limits.hasMax && m > limits.max)
        m = RealToInt32(limits.max);
    if (limits.hasMin && m < limits.min)
        m = RealToInt32(limits.min);
    // From a number already beyond a limit, clamping would jump back over
    // it, against the arrow pressed: the number stays where it is instead.
    if ((step > 0.0 && m < n) || (step < 0.0 && m > n))
        return n;
    return m;
}

double StepReal(double shown, double step, const NumericLimits& limits)
{
    double x = shown + step;
    if (limits.hasMax && x > limits.max)
        x = limits.max;
    if (limits.hasMin && x < limits.min)
        x = limits.min;
    if ((step > 0.0 && x < shown) || (step < 0.0 && x > shown))
        return shown;
    return x;
}
