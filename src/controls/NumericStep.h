#pragma once

#include <cstdint>

// The limits of a numeric field; a limit is in force only when its flag is set.
struct NumericLimits {
    bool hasMin = false;
    double min = 0.0;
    bool hasMax = false;
    double max = 0.0;
};

// One step of a whole-number field from the number shown: the shown number
// and the sum are brought to 32-bit whole numbers, then the maximum and the
// minimum (in that order, strictly) clamp it. A step never moves the
// number against its own sign: from beyond a limit it stays put.
std::int32_t StepWhole(double shown, double step, const NumericLimits& limits);

// One step of a real field from the number shown, clamped by the maximum and
// then the minimum (strict comparisons), never against the step's sign.
double StepReal(double shown, double step, const NumericLimits& limits);
