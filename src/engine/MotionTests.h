#pragma once

#include "geometry/TPt.h"
#include "geometry/TPtDbl.h"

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

// Forgets every departure: the start positions were just recorded anew.
void ResetDepartures(RunState& run);

// The search for a periodic motion starts at the present time from these
// positions (pixels and world units): a run set up, or a motion the user
// changed. No period is known and no body has left yet.
void StartPeriodSearch(RunState& run, std::span<const TPt> pos, std::span<const TPtDbl> worldPos);

// Marks each body that stands 5 pixels or more from its recorded start as
// having left it. Runs after every step, so that bodies starting at rest
// (or with a tiny step) are not found "back" before the configuration has
// moved away.
void NoteDepartures(RunState& run, std::span<const TPt> pos);

// Notes the departures, then, when at least one body has once left its start
// and every body is now back at it, marks the motion periodic and records the
// period as the time since the search started, then returns true (the time
// window then makes room for its period line). Otherwise changes nothing else.
bool CheckIfPeriodic(RunState& run, std::span<const TPt> pos);

// Records whether no body is inside the window at present.
void CheckIfOutside(RunState& run, std::span<const TPt> pos, std::int32_t width,
                    std::int32_t height);
