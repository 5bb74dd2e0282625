#pragma once

#include <cstdint>

// The one conversion of a real to a whole pixel used everywhere in the
// program: nearest integer with halves away from zero, saturating at the
// Int32 range, and 0 for NaN. Having a single rule keeps every pixel position
// consistent, whichever subsystem computed it.
std::int32_t RealToInt32(double value);

// A sum or difference of pixel coordinates, worked out in 64 bits, brought
// back into the Int32 range by the same saturation, so far-away points never
// overflow into the opposite side of the screen.
std::int32_t SaturatedInt32(std::int64_t value);
