/*
 * Converts reals and 64-bit sums to Int32 pixels by clamping to the Int32 limits instead of
 * wrapping.
 */
#include "geometry/RealToInt.h"

#include <cmath>
#include <limits>

std::int32_t RealToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    // std::round takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    const double rounded = std::round(value);
    constexpr double lowest = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    // The test runs after rounding, so infinities and 3e9 clamp here, and 2147483646.6, which
    // rounds to 2147483647, takes the maximum by this branch.
    if (rounded <= lowest)
        return std::numeric_limits<std::int32_t>::min();
    if (rounded >= highest)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

std::int32_t SaturatedInt32(std::int64_t value)
{
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < lowest ? lowest : value > highest ? highest : value);
}
