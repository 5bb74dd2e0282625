/*
 * Keeps only the latest step's figures; Write consumes them once, drops them if their run is no
 * longer current, and writes the time, the period when periodic, and the step.
 */
#include "display/HeldTimeTexts.h"

#include "display/CompteurWin.h"

void HeldTimeTexts::Hold(const RunTimeFigures& figures, std::uint64_t run)
{
    m_held = figures;
    m_heldRun = run;
}

void HeldTimeTexts::Write(std::uint64_t currentRun)
{
    if (!m_held)
        return;
    const RunTimeFigures figures = *m_held;
    m_held.reset();
    if (m_heldRun != currentRun)
        return;
    TimeWindowLines& lines = CompteurWin::instance().Lines();
    lines.ShowTime(figures.time);
    if (figures.periodic)
        lines.ShowPeriod(figures.period);
    lines.ShowStep(figures.stepDays);
}
