#include "engine/MotionTests.h"

#include "engine/RunState.h"

#include <algorithm>

bool IsBackAtStart(const TPt& pos, const TPt& start)
{
    // Differences of 32-bit pixels need 33 bits and their squares would not
    // fit 64; an offset of 5 or more on either axis is too far anyway.
    const std::int64_t dx = std::int64_t(pos.x) - start.x;
    const std::int64_t dy = std::int64_t(pos.y) - start.y;
    if (dx <= -5 || dx >= 5 || dy <= -5 || dy >= 5)
        return false;
    return dx * dx + dy * dy < 25;
}

bool AllBodiesBackAtStart(std::span<const TPt> pos, std::span<const TPt> start)
{
    // No body, or a body without a recorded start, is never back.
    if (pos.empty() || start.size() < pos.size())
        return false;
    for (std::size_t i = 0; i < pos.size(); ++i) {
        if (!IsBackAtStart(pos[i], start[i]))
            return false;
    }
    return true;
}

bool IsInsideWindow(const TPt& pos, std::int32_t width, std::int32_t height)
{
    return 0 < pos.x && pos.x < width && 0 < pos.y && pos.y < height;
}

bool NoBodyInside(std::span<const TPt> pos, std::int32_t width, std::int32_t height)
{
    for (const TPt& p : pos) {
        if (IsInsideWindow(p, width, height))
            return false;
    }
    return true;
}

void ResetDepartures(RunState& run)
{
    run.LeftStart.assign(run.PosInit.size(), false);
}

void StartPeriodSearch(RunState& run, std::span<const TPt> pos, std::span<const TPtDbl> worldPos)
{
    run.PosInit.assign(pos.begin(), pos.end());
    run.PPosInit.assign(worldPos.begin(), worldPos.end());
    ResetDepartures(run);
    run.MotionIsPeriodic = false;
    run.Period = 0.0;
    run.SearchStart = run.Time;
}

void NoteDepartures(RunState& run, std::span<const TPt> pos)
{
    const std::size_t n = std::min({pos.size(), run.PosInit.size(), run.LeftStart.size()});
    for (std::size_t i = 0; i < n; ++i) {
        if (!IsBackAtStart(pos[i], run.PosInit[i]))
            run.LeftStart[i] = true;
    }
}

bool CheckIfPeriodic(RunState& run, std::span<const TPt> pos)
{
    NoteDepartures(run, pos);
    // The configuration must have left its start, or bodies starting at rest
    // would be "back" at once; one body away is enough, since a heavy body
    // with light companions may never move 5 pixels at all.
    if (std::none_of(run.LeftStart.begin(), run.LeftStart.end(), [](bool left) { return left; }))
        return false;
    if (!AllBodiesBackAtStart(pos, run.PosInit))
        return false;
    run.MotionIsPeriodic = true;
    run.Period = run.Time - run.SearchStart;
    return true;
}

void CheckIfOutside(RunState& run, std::span<const TPt> pos, std::int32_t width,
                    std::int32_t height)
{
    run.MotionOutside = NoBodyInside(pos, width, height);
}
