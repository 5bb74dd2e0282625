#pragma once

#include "display/TimeField.h"
#include "display/TimeWindowLines.h"

#include <QWidget>

class QLabel;

// The small floating window that reports on a run: the time, the search for
// a periodic motion and its period, the step in days, the conditions' title
// and the mouse position. It holds no logic: the run set-up, the step, the
// run control and the mouse write its texts, tops and visibility.
class CompteurWin : public QWidget {
    Q_OBJECT
public:
    explicit CompteurWin(QWidget* parent = nullptr);

    // The shared window, created hidden on first use (and again if the main
    // window that owned it has gone).
    static CompteurWin& instance();

    // Makes `owner` the window this one belongs to: the window system keeps
    // the time window above it (its transient parent) and it goes with it.
    // nullptr leaves it on its own. Visibility and a placed position stay.
    void SetOwner(QWidget* owner);

    TimeField* EFTime() const { return m_time; }
    QLabel* LabelPeriodic() const { return m_periodic; }
    QLabel* LabelPeriode() const { return m_periode; }
    QLabel* LabelPas() const { return m_pas; }
    QLabel* LabelCondition() const { return m_condition; }
    QLabel* STMousePos() const { return m_mousePos; }

    // The lines' values: whoever writes a line goes through them, so that a
    // change of language writes them again.
    TimeWindowLines& Lines() { return m_lines; }

    // Lines edge to edge below the time, without the period line (which
    // keeps its place), and the window's height after them.
    void StackLines();
    // The same with the period line between the periodicity and the step.
    void StackLinesWithPeriod();

    // Texts that follow the language: the title and every line.
    void SetLanguageTexts();

    void setVisible(bool visible) override;

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    void Event_Open();
    // The first showing puts the window at the top right of the available
    // screen area, below the owner's menu bar; later showings keep the
    // place the user gave it.
    void PlaceFirstTime();

    void StackFrom(std::initializer_list<QWidget*> lines);

    TimeField* m_time;
    QLabel* m_periodic;
    QLabel* m_periode;
    QLabel* m_pas;
    QLabel* m_condition;
    QLabel* m_mousePos;
    TimeWindowLines m_lines{*this};
    bool m_placed = false;
    // Placed before the frame's width was known, with the frame's top here.
    bool m_fitFrame = false;
    int m_placedTop = 0;
};
