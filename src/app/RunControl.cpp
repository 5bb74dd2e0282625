#include "app/App.h"

#include "app/RunWindow.h"
#include "app/ShellSeams.h"

#include <algorithm>
#include <cstdint>

void App::DoGo()
{
    // Go while the steps are running has nothing to start; restoring the
    // kept positions would draw from places no Stop has kept.
    if (m_runWindow && m_runWindow->TimerEnabled() && m_runWindow->TimerMayGo())
        return;
    const std::uint64_t generation = ++m_goGeneration;
    const std::int32_t t0 = ShellSeams::Ticks();
    const std::int64_t limit
        = static_cast<std::int64_t>(std::clamp(DelayToStart, 0, kLongestStartDelay)) * 60;
    for (;;) {
        // Differences of the wrapping tick counter, taken in 32 bits.
        const auto elapsed = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(ShellSeams::Ticks()) - static_cast<std::uint32_t>(t0));
        if (elapsed >= limit)
            break;
        // Sleep in the event loop until the delay should be over; the window
        // stays live and a Stop or a newer Go ends this one.
        const std::int64_t remaining = std::min<std::int64_t>(limit - elapsed, limit);
        ShellSeams::Wait(static_cast<int>(remaining * 1000 / 60 + 1));
        if (generation != m_goGeneration)
            return;
    }

    RunWindow* w = m_runWindow;
    if (!w)
        return;
    w->SetTimerEnabled(true);
    if (w->Index() != 0) {
        for (int i = 0; i < w->BodyCount(); ++i)
            w->RestorePosition(i);
    }
    w->SetTimerMayGo(true);
    if (w->Mode() == 1) {
        w->SetTimeWindowVisible(true);
        // The singular word whatever the time; the next step writes the
        // line in full, in the same number format.
        w->SetTimeLine(w->Time());
    }
}

void App::StopIt()
{
    ++m_goGeneration;
    ShellSeams::WakeWait();
    RunWindow* w = m_runWindow;
    if (!w)
        return;
    w->SetTimerEnabled(false);
    w->SetTimerMayGo(false);
    w->KillStep();
    for (int i = 0; i < w->BodyCount(); ++i)
        w->KeepPosition(i);
}
