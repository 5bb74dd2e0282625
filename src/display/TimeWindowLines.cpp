/*
 * Keeps the values behind the time window's lines and turns them into text. Each Show method
 * stores its value and calls its Write method, and Rewrite calls every Write method again from the
 * stored values. A Write method whose value is unset leaves its line alone, so the line keeps its
 * design text or the text it was cleared to.
 */
#include "display/TimeWindowLines.h"

#include "display/CompteurWin.h"
#include "display/TimeWindowTexts.h"
#include "i18n/RadudBasic.h"

#include <QLabel>

namespace {

// Most steps leave a line's text as it was; setting it anyway would lay the
// text out and repaint the line again.
template <typename Line>
void SetChangedText(Line* line, const QString& text)
{
    // Comparing first skips setText when a step produces the same text.
    if (line->text() != text)
        line->setText(text);
}

TimeWindowTexts CurrentTexts()
{
    // Built afresh at each call, so the words and the default locale are those in force now.
    return TimeWindowTexts{radud().texts()};
}

} // namespace

void TimeWindowLines::ShowTime(double time, bool plural)
{
    m_time = Time{time, plural};
    WriteTime();
}

void TimeWindowLines::ShowSearch()
{
    // Step and conditions are reset and their labels emptied by hand, since their Write methods
    // leave an unset line as it was.
    ShowSearchAgain();
    m_stepDays.reset();
    m_conditions.reset();
    m_window.LabelPas()->clear();
    m_window.LabelCondition()->clear();
}

void TimeWindowLines::ShowSearchAgain()
{
    m_periodicity = Periodicity::Searching;
    m_period.reset();
    WritePeriodicity();
    m_window.LabelPeriode()->clear();
}

void TimeWindowLines::ShowPeriod(double period)
{
    m_periodicity = Periodicity::Periodic;
    m_period = period;
    WritePeriodicity();
}

void TimeWindowLines::ShowStep(double days)
{
    m_stepDays = days;
    WriteStep();
}

// Keeps the member pointer rather than the words, so a later Rewrite looks the title up in the new
// language.
void TimeWindowLines::ShowConditions(QString InterfaceTexts::*presetTitle)
{
    m_conditions = Conditions{presetTitle, {}};
    WriteConditions();
}

void TimeWindowLines::ShowConditions(const QString& fileName)
{
    m_conditions = Conditions{nullptr, fileName};
    WriteConditions();
}

void TimeWindowLines::ShowMousePosition(double x, double y)
{
    m_mouse = Mouse{x, y};
    WriteMouse();
}

void TimeWindowLines::ClearMousePosition()
{
    m_mouse.reset();
    // Cleared here because WriteMouse writes nothing once the position is reset.
    m_window.STMousePos()->clear();
}

void TimeWindowLines::Rewrite()
{
    WriteTime();
    WritePeriodicity();
    WriteStep();
    WriteConditions();
    WriteMouse();
}

void TimeWindowLines::WriteTime()
{
    if (m_time)
        SetChangedText(m_window.EFTime(), CurrentTexts().Time(m_time->time, m_time->plural));
}

void TimeWindowLines::WritePeriodicity()
{
    const InterfaceTexts& words = radud().texts();
    // In the Design state neither branch runs, and the periodic line keeps its design text.
    if (m_periodicity == Periodicity::Searching)
        SetChangedText(m_window.LabelPeriodic(), words.LookingForPeriodicMotion);
    if (m_periodicity == Periodicity::Periodic)
        SetChangedText(m_window.LabelPeriodic(), words.PeriodicMotion);
    if (m_period)
        SetChangedText(m_window.LabelPeriode(), CurrentTexts().Period(*m_period));
}

void TimeWindowLines::WriteStep()
{
    if (m_stepDays)
        SetChangedText(m_window.LabelPas(), CurrentTexts().Step(*m_stepDays));
}

void TimeWindowLines::WriteConditions()
{
    if (!m_conditions)
        return;
    // A preset title is read from the current texts through the member pointer; otherwise the file
    // name is shown as stored.
    const QString& title = m_conditions->presetTitle ? radud().texts().*(m_conditions->presetTitle)
                                                     : m_conditions->fileName;
    SetChangedText(m_window.LabelCondition(), title);
}

void TimeWindowLines::WriteMouse()
{
    if (m_mouse)
        SetChangedText(m_window.STMousePos(), CurrentTexts().MousePosition(m_mouse->x, m_mouse->y));
}
