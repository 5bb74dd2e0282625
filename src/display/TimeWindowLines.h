#pragma once

#include "i18n/InterfaceTexts.h"

#include <QString>

#include <optional>

class CompteurWin;

// What the time window's lines show, kept as figures and words' names rather
// than as texts, so that a change of language writes every line again at
// once in the new language, from the values of the run on screen. Lines no
// one has written yet keep the window's design texts.
class TimeWindowLines {
public:
    explicit TimeWindowLines(CompteurWin& window)
        : m_window(window)
    {
    }

    // "T = " and the time; with plural false the singular word whatever the
    // time (when the window opens and when a run goes on again).
    void ShowTime(double time, bool plural = true);
    // A run is set up: the search for a periodic motion, and no period, step
    // or conditions yet.
    void ShowSearch();
    // The search starts again (the motion was changed): no period; the
    // step and the conditions stay.
    void ShowSearchAgain();
    // The motion is periodic with this period (in years).
    void ShowPeriod(double period);
    // The integration step in days.
    void ShowStep(double days);
    // The conditions' title: a preset's name in the current language, or a
    // file's name as it is.
    void ShowConditions(QString InterfaceTexts::*presetTitle);
    void ShowConditions(const QString& fileName);
    // The mouse position in astronomical units, or no mouse line.
    void ShowMousePosition(double x, double y);
    void ClearMousePosition();

    // Writes every line again in the current language and number format.
    void Rewrite();

private:
    struct Time {
        double time = 0.0;
        bool plural = true;
    };
    enum class Periodicity { Design, Searching, Periodic };
    struct Conditions {
        QString InterfaceTexts::*presetTitle = nullptr;
        QString fileName;
    };
    struct Mouse {
        double x = 0.0;
        double y = 0.0;
    };

    void WriteTime();
    void WritePeriodicity();
    void WriteStep();
    void WriteConditions();
    void WriteMouse();

    CompteurWin& m_window;
    std::optional<Time> m_time;
    Periodicity m_periodicity = Periodicity::Design;
    std::optional<double> m_period;
    std::optional<double> m_stepDays;
    std::optional<Conditions> m_conditions;
    std::optional<Mouse> m_mouse;
};
