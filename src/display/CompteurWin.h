#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// The small floating window that reports on a run: the time, the search for
// a periodic motion and its period, the step in days, the conditions' title
// and the mouse position. It holds no logic: the run set-up, the step, the
// run control and the mouse write its texts, tops and visibility.
class CompteurWin : public QWidget {
    Q_OBJECT
public:
    explicit CompteurWin(QWidget* parent = nullptr);

    // The shared window, created hidden on first use.
    static CompteurWin& instance();

    QLineEdit* EFTime() const { return m_time; }
    QLabel* LabelPeriodic() const { return m_periodic; }
    QLabel* LabelPeriode() const { return m_periode; }
    QLabel* LabelPas() const { return m_pas; }
    QLabel* LabelCondition() const { return m_condition; }
    QLabel* STMousePos() const { return m_mousePos; }

    // Lines edge to edge below the time, without the period line (which
    // keeps its place), and the window's height after them.
    void StackLines();
    // The same with the period line between the periodicity and the step.
    void StackLinesWithPeriod();

    // Texts that follow the language: the title.
    void SetLanguageTexts();

private:
    void Event_Open();
    void StackFrom(std::initializer_list<QWidget*> lines);

    QLineEdit* m_time;
    QLabel* m_periodic;
    QLabel* m_periode;
    QLabel* m_pas;
    QLabel* m_condition;
    QLabel* m_mousePos;
};
