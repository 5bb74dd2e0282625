#pragma once

#include "geometry/TPt.h"
#include "geometry/TPtDbl.h"

#include <array>
#include <cstdint>
#include <vector>

// The run state of the main window that the engine reads and writes: time,
// step, counters and the flags of a run. The main window owns the one shared
// instance; the engine reaches it through runState() without any widget.
struct RunState {
    std::int32_t Index = 0;       // step counter of a run, frame counter of the introduction
    std::int32_t NbrPlanets = 0;  // 3 in a run, 4 in the introduction
    bool TimerMayGo = true;       // gate of the step driver
    std::int32_t SngVx = 0;       // introduction spacecraft direction along x (+1 or -1)
    std::int32_t SngVy = 0;       // and along y
    std::int32_t Mode = 0;        // 0 introduction, 1 run
    bool MotionIsPeriodic = false;
    double Time = 0.0;            // simulated time
    double Period = 0.0;          // time from the search's start to the return found
    double SearchStart = 0.0;     // time at which the start positions were recorded
    bool MotionOutside = false;   // every body was outside the window at the last test
    bool AlreadyPosted = false;   // the question about all bodies outside was asked
    bool Abort = false;           // the user declined to go on
    double SkyZoom = 0.0;         // zoom of the body pictures
    std::array<double, 4> Phi{};  // introduction phases
    double Pas = 0.0;             // current integration step
    std::vector<TPt> PosInit;     // bodies' pixel positions at the search's start
    std::vector<TPtDbl> PPosInit; // and their world positions
    // Per body: has it stood 5 pixels or more from its start since the start
    // positions were last recorded? A return counts only once one has left.
    std::vector<bool> LeftStart;
};

RunState& runState();
