#pragma once

#include "controls/SpinLayout.h"

#include <QColor>
#include <QWidget>

class CEditNum;
class STText;

// What the three spin composites share: a numeric field, its caption and a
// pair of step arrows held as one control. Value, limits, step and message
// language go to the field, the caption to the label; every accepted change
// of the field (typed or stepped) comes out as ValueChanged. Resize lays
// the parts out in the arrangement DispoLeg and DispoArrow name and may draw
// a rounded outline.
class CombiEditNum : public QWidget {
    Q_OBJECT
public:
    CEditNum* EditNumC() const { return m_field; }
    STText* STTextC() const { return m_caption; }

    int DispoLeg = 0;
    int DispoArrow = 0;

    void SetValue(int value);
    void SetValue(double value);
    // Shows the value in the format in force, then makes format the one for
    // the field's next text.
    void SetValue(double value, const QString& format);
    void SetMaxValue(double limit);
    void SetMaxValue(int limit);
    void SetMinValue(double limit);
    void SetMinValue(int limit);
    void SetStep(double step);
    void SetStep(int step);
    // Measures the caption again; the parts move at the next Resize.
    void SetText(const QString& caption);
    double GetValue() const;
    void Setlangage();

    // margin, field width; the outline is off and its colour grey.
    void Resize(int margin, int width);
    // The same with an outline of the given colour.
    void Resize(int margin, int width, const QColor& colour);

    // Places the parts and sizes the composite from the parts' sizes.
    void Dispose();

    int Margin() const { return m_margin; }
    bool Outline() const { return m_outline; }
    QColor OutlineColor() const { return m_outlineColor; }

signals:
    void ValueChanged(double value);

protected:
    explicit CombiEditNum(QWidget* parent);

    // Called by each composite once its arrows exist.
    void setArrows(QWidget* arrows);
    // Where field, caption and arrows stand until the first layout (and
    // stay under a placement code that the layout does not know).
    void placeBeforeLayout(QPoint field, QPoint caption, QPoint arrows);
    void stepUp();
    void stepDown();
    // Whether the composite asks to be painted again after a step.
    virtual bool repaintsAfterStepUp() const = 0;
    virtual bool repaintsAfterStepDown() const = 0;
    virtual SpinLayout layout(const SpinLayoutInput& in) const = 0;

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void resizeParts(int margin, int width, bool outline, const QColor& colour);

    CEditNum* m_field;
    STText* m_caption;
    QWidget* m_arrows = nullptr;
    int m_margin = 0;
    bool m_outline = false;
    QColor m_outlineColor{127, 127, 127};
};
