#pragma once

#include "controls/NumericEntryCheck.h"
#include "controls/NumericStep.h"
#include "controls/RangeMessages.h"

#include <QString>
#include <QWidget>

class QLineEdit;

// A numeric entry field for whole or real numbers. Every change of its text
// is checked: characters that cannot belong to a number are removed with a
// beep, and what remains is the field's value, announced by
// TextFieldChanged. A value outside the limits brings a message in the
// current language and red text, and is accepted all the same; the step
// operations clamp to the limits.
//
// Owners set a field up in this order: Resize, AFormat, SetValue, the limits
// (SetValue clears them), SetStep, SetLangage. A value set, or limits given,
// show the text in black, or in red when the value is outside the limits,
// silently: red never outlives its cause.
//
// The value set is the one the field opened with: a dialog sets each field
// once a showing, and the field tells apart what the user did since (typed,
// pasted, stepped) from what it was given.
class CEditNum : public QWidget {
    Q_OBJECT
public:
    explicit CEditNum(QWidget* parent = nullptr);

    QLineEdit* EF() const { return m_ef; }

    // Shows the value (a real by AFormat, a whole number as digits) without
    // any check or event, switches the mode and clears both limits. The
    // value becomes the one the field opened with.
    void SetValue(double value);
    void SetValue(int value);
    void SetMinValue(double limit);
    void SetMinValue(int limit);
    void SetMaxValue(double limit);
    void SetMaxValue(int limit);
    void SetStep(double step);
    void SetStep(int step);

    // One step up or down from the number shown, clamped to the limits; the
    // new text is checked and announced like a typed one, also at a limit.
    void Increase();
    void Decrease();

    // The inner field becomes width wide; the control is the field plus the
    // margin on every side.
    void Resize(int margin, int width);

    // The range messages follow the current language from the next one on.
    void SetLangage();

    // Tells the user, as typing it would, that the value held is outside
    // a limit: the range message and red text. Nothing within the limits.
    void ShowRangeMessage() { checkRange(m_value); }

    // Whether the value held is outside a limit in force.
    bool IsOutsideLimits() const { return OutsideLimits(m_value); }
    // Whether the user brought the field to a value other than the one it
    // opened with. Typing back the value shown at the opening, or stepping
    // back onto it, undoes the change.
    bool ChangedByUser() const;
    // A dialog's OK asks this of each field it takes: a value the user
    // changed to one outside a limit in force is told as typing it tells it
    // (the range message, red text), and the field takes the focus with its
    // text selected, ready to be typed over. True when the value is refused.
    // A value the field opened with passes as it stands, red as it was: it
    // came from a file or a run, and the user may only want to change
    // something else.
    bool RefuseOutsideLimits();
    // The focus, with the whole text selected.
    void SelectForRetyping();

    double GetValue() const { return m_value; }
    int Margin() const { return m_margin; }
    bool IsWholeMode() const { return m_mode == NumericMode::Whole; }
    bool HasMinValue() const { return m_limits.hasMin; }
    bool HasMaxValue() const { return m_limits.hasMax; }
    bool TextIsRed() const { return m_red; }

    double Pas = 0.0;
    QString AFormat = QStringLiteral("-###.0##");

signals:
    void TextFieldChanged(double value);

protected:
    void changeEvent(QEvent* event) override;

private:
    void EF_TextChange();
    void step(double signedStep);
    void writeText(const QString& text);
    void setRed(bool red);
    bool OutsideLimits(double v) const;
    // Red exactly when the value held is outside the limits; no message.
    void ShowRangeColour();
    void checkRange(double v);
    bool firstCharacterFits(const QString& text) const;
    QString numberText(double v) const;
    void applyGeometry();
    // What the field holds now is the value it opened with.
    void takeAsOpening();

    QLineEdit* m_ef;
    double m_value = 0.0;
    NumericMode m_mode = NumericMode::Whole;
    NumericLimits m_limits;
    RangeTemplates m_templates;
    int m_margin = 0;
    bool m_textCanChange = true;
    bool m_red = false;
    QString m_acceptedText;
    double m_openingValue = 0.0;
    QString m_openingText;
};
