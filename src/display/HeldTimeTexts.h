#pragma once

#include <cstdint>
#include <optional>

// The figures a run step shows in the time window.
struct RunTimeFigures {
    double time = 0.0;
    bool periodic = false;
    double period = 0.0;
    double stepDays = 0.0;
};

// The time window's figures of the latest step, held until they are shown:
// laying out the time line costs more than the step itself, and the screen
// shows one text per frame anyway. Figures held for a run that has since
// been replaced (set-up, Stop) are dropped, so they never overwrite what
// came after them.
class HeldTimeTexts {
public:
    void Hold(const RunTimeFigures& figures, std::uint64_t run);
    // Writes the held figures into the time window's lines, if they belong
    // to currentRun, and lets go of them.
    void Write(std::uint64_t currentRun);

private:
    std::optional<RunTimeFigures> m_held;
    std::uint64_t m_heldRun = 0;
};
