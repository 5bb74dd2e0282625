#include "display/HeldTimeTexts.h"

#include "display/CompteurWin.h"
#include "display/TimeWindowTexts.h"
#include "i18n/RadudBasic.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Most writings leave a line's text as it was; setting it anyway would lay
// the text out and repaint the line again.
template <typename Line>
void SetChangedText(Line* line, const QString& text)
{
    if (line->text() != text)
        line->setText(text);
}

} // namespace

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
    CompteurWin& window = CompteurWin::instance();
    const InterfaceTexts& words = radud().texts();
    const TimeWindowTexts lines{words};
    SetChangedText(window.EFTime(), lines.Time(figures.time));
    if (figures.periodic) {
        SetChangedText(window.LabelPeriodic(), words.PeriodicMotion);
        SetChangedText(window.LabelPeriode(), lines.Period(figures.period));
    }
    SetChangedText(window.LabelPas(), lines.Step(figures.stepDays));
}
