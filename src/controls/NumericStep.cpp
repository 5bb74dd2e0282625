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
    return m;
}

double StepReal(double shown, double step, const NumericLimits& limits)
{
    double x = shown + step;
    if (limits.hasMax && x > limits.max)
        x = limits.max;
    if (limits.hasMin && x < limits.min)
        x = limits.min;
    return x;
}
