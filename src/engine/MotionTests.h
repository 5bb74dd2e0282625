#pragma once

#include "geometry/TPt.h"

#include <cstdint>
#include <span>

struct RunState;

// The tests a run makes after each step: has the motion come back to its
// start (every body within 5 pixels of its starting pixel), and has every
// body left the window. They work in whole pixels, so the tolerance follows
// the scale the run is shown at.

// Within 5 pixels: dx^2 + dy^2 < 25, exact for any two 32-bit pixel points.
bool IsBackAtStart(const TPt& pos, const TPt& start);
bool AllBodiesBackAtStart(std::span<const TPt> pos, std::span<const TPt> start);

// Strictly inside a window of the given size: a centre on an edge is outside.
bool IsInsideWindow(const TPt& pos, std::int32_t width, std::int32_t height);
bool NoBodyInside(std::span<const TPt> pos, std::int32_t width, std::int32_t height);

// When every body is back at its recorded start, marks the motion periodic
// and records the period as the present time, then returns true (the time
// window then makes room for its period line). Otherwise changes nothing.
bool CheckIfPeriodic(RunState& run, std::span<const TPt> pos);

// Records whether no body is inside the window at present.
void CheckIfOutside(RunState& run, std::span<const TPt> pos, std::int32_t width,
                    std::int32_t height);
