/*
 * Wraps a QLineEdit whose user edits run through EF_TextChange: the mode's lexer cleans the text,
 * and a finite reading becomes m_value and is announced. The field's own writes go through
 * writeText, which records the accepted text that refusals fall back to. SetValue fixes the
 * opening value and text that ChangedByUser compares against; the step operations write their
 * result and then run the keystroke check by hand.
 */
#include "controls/CEditNum.h"

#include "controls/NumberTexts.h"
#include "controls/NumericFieldFeedback.h"
#include "i18n/RadudBasic.h"

#include <QEvent>
#include <QLineEdit>
#include <QPalette>

#include <cmath>

CEditNum::CEditNum(QWidget* parent)
    : QWidget(parent), m_ef(new QLineEdit(this))
{
    setFocusPolicy(Qt::NoFocus);
    m_ef->setGeometry(0, 0, 80, 22);
    m_ef->setAlignment(Qt::AlignCenter);
    setRed(false);
    applyGeometry();
    // textEdited reports the user's changes only (typing, pasting, cutting,
    // undo); the field's own writes are checked explicitly where needed.
    connect(m_ef, &QLineEdit::textEdited, this, &CEditNum::EF_TextChange);
    connect(&radud(), &RadudBasic::languageChanged, this, &CEditNum::SetLangage);
    // Loads the range templates for the current language now, not only on a later change.
    SetLangage();
}

void CEditNum::SetValue(double value)
{
    m_value = value;
    m_mode = NumericMode::Real;
    // writeText also makes this the accepted text, so a refused first keystroke falls back to it.
    writeText(FieldRealText(value, AFormat));
    m_limits.hasMax = false;
    m_limits.hasMin = false;
    // Taken after writing, so the opening text is the formatted one that ChangedByUser reads back.
    takeAsOpening();
    ShowRangeColour();
}

void CEditNum::SetValue(int value)
{
    m_value = value;
    m_mode = NumericMode::Whole;
    writeText(FieldWholeText(m_value));
    m_limits.hasMax = false;
    m_limits.hasMin = false;
    takeAsOpening();
    ShowRangeColour();
}

void CEditNum::takeAsOpening()
{
    m_openingValue = m_value;
    m_openingText = m_ef->text();
}

bool CEditNum::ChangedByUser() const
{
    // The text shows the opening value rounded: typing that text again
    // gives the rounded number, which is still the value the user saw.
    return m_value != m_openingValue && m_value != ReadNumber(m_openingText, m_mode);
}

void CEditNum::SetMinValue(double limit)
{
    m_limits.min = limit;
    m_limits.hasMin = true;
    ShowRangeColour();
}

void CEditNum::SetMinValue(int limit)
{
    SetMinValue(static_cast<double>(limit));
}

void CEditNum::SetMaxValue(double limit)
{
    m_limits.max = limit;
    m_limits.hasMax = true;
    ShowRangeColour();
}

void CEditNum::SetMaxValue(int limit)
{
    SetMaxValue(static_cast<double>(limit));
}

void CEditNum::SetStep(double step)
{
    Pas = step;
}

void CEditNum::SetStep(int step)
{
    Pas = step;
}

void CEditNum::Increase()
{
    step(Pas);
}

void CEditNum::Decrease()
{
    step(-Pas);
}

void CEditNum::step(double signedStep)
{
    // Steps from the number shown, not from m_value: a partial text such as "-" reads 0 and is
    // passed on as such.
    const double shown = ReadNumber(m_ef->text(), m_mode);
    if (m_mode == NumericMode::Whole) {
        const int m = StepWhole(shown, signedStep, m_limits);
        writeText(FieldWholeText(m));
        // setText does not emit textEdited, so the check and TextFieldChanged are run by hand;
        // writeText has already raised m_textCanChange again.
        EF_TextChange();
        m_value = m;
        return;
    }
    const double x = StepReal(shown, signedStep, m_limits);
    // A real step that overflows leaves the text as it is, with only a beep.
    if (!std::isfinite(x)) {
        numericFieldFeedback().beep();
        return;
    }
    writeText(FieldRealText(x, AFormat));
    EF_TextChange();
    // The value keeps the unrounded result; the event carried what is shown.
    if (std::isfinite(ReadNumber(m_ef->text(), m_mode)))
        m_value = x;
}

void CEditNum::Resize(int margin, int width)
{
    m_ef->resize(width, m_ef->height());
    m_margin = margin;
    applyGeometry();
}

void CEditNum::applyGeometry()
{
    // For example, a margin of 3 around an 80 x 22 field gives 86 x 28, with the field at (3, 3).
    resize(m_ef->width() + 2 * m_margin, m_ef->height() + 2 * m_margin);
    m_ef->move(m_margin, m_margin);
}

void CEditNum::SetLangage()
{
    RangeTemplatesFor(radud().Langage, m_templates);
}

void CEditNum::changeEvent(QEvent* event)
{
    // Each time the window becomes active, the language is reloaded and the geometry applied again
    // at the same field width.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        SetLangage();
        Resize(m_margin, m_ef->width());
    }
    QWidget::changeEvent(event);
}

void CEditNum::writeText(const QString& text)
{
    m_textCanChange = false;
    m_ef->setText(text);
    m_textCanChange = true;
    m_acceptedText = text;
}

void CEditNum::setRed(bool red)
{
    m_red = red;
    QPalette palette = m_ef->palette();
    palette.setColor(QPalette::Text, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    palette.setColor(QPalette::Base, QColor(255, 255, 255));
    m_ef->setPalette(palette);
}

bool CEditNum::OutsideLimits(double v) const
{
    // A limit counts only when its flag is set; a value equal to a limit is inside.
    return (m_limits.hasMin && v < m_limits.min) || (m_limits.hasMax && v > m_limits.max);
}

bool CEditNum::RefuseOutsideLimits()
{
    // A value the user left unchanged passes even when out of range; only a changed, out-of-range
    // value is refused.
    if (!ChangedByUser() || !IsOutsideLimits())
        return false;
    ShowRangeMessage();
    SelectForRetyping();
    return true;
}

void CEditNum::SelectForRetyping()
{
    m_ef->setFocus(Qt::OtherFocusReason);
    m_ef->selectAll();
}

void CEditNum::ShowRangeColour()
{
    setRed(OutsideLimits(m_value));
}

QString CEditNum::numberText(double v) const
{
    return m_mode == NumericMode::Real ? FieldRealText(v, QStringLiteral("-#.000000e"))
                                       : FieldWholeText(v);
}

void CEditNum::checkRange(double v)
{
    NumericFieldFeedback& feedback = numericFieldFeedback();
    if (m_limits.hasMin && v < m_limits.min) {
        feedback.showMessage(this, BuildRangeMessage(m_templates.below, numberText(v),
                                                     numberText(m_limits.min)));
        setRed(true);
    }
    if (m_limits.hasMax && v > m_limits.max) {
        feedback.showMessage(this, BuildRangeMessage(m_templates.above, numberText(v),
                                                     numberText(m_limits.max)));
        setRed(true);
    }
}

void CEditNum::EF_TextChange()
{
    if (!m_textCanChange)
        return;
    const bool wasRed = m_red;
    setRed(false);
    const QString typed = m_ef->text();
    const int cursor = m_ef->cursorPosition();
    const EntryCheck check = CheckNumericEntry(typed, m_mode, cursor);
    const double v = ReadNumber(check.text, m_mode);
    if (!std::isfinite(v)) {
        // A number too large for a double is refused whole: the field goes
        // back to the text it held before the change.
        const int back = cursor - static_cast<int>(typed.size() - m_acceptedText.size());
        writeText(m_acceptedText);
        m_ef->setCursorPosition(std::max(0, back));
        setRed(wasRed);
        numericFieldFeedback().beep();
        return;
    }
    // A refused keystroke leaves the text as it was accepted before: nothing
    // new is taken and nothing is announced, but the text is judged once more
    // (a range message while it stays out of range, before the beep).
    const bool refusedKeystroke = check.removed > 0 && check.text == m_acceptedText;
    if (refusedKeystroke) {
        const double read = ReadNumber(typed, m_mode);
        // The typed text is range-checked only if its first character could start a number;
        // otherwise ReadNumber would find no leading number and read 0.
        if (firstCharacterFits(typed) && std::isfinite(read))
            checkRange(read);
    } else if (!check.text.isEmpty()) {
        checkRange(v);
    }
    if (check.removed > 0) {
        writeText(check.text);
        m_ef->setCursorPosition(check.cursor);
        numericFieldFeedback().beep();
    }
    if (refusedKeystroke)
        return;
    // Only a change the lexer kept, even in part, reaches here and becomes the value.
    m_acceptedText = check.text;
    m_value = v;
    emit TextFieldChanged(v);
}

bool CEditNum::firstCharacterFits(const QString& text) const
{
    if (text.isEmpty())
        return false;
    const LexStep first = m_mode == NumericMode::Real ? RealExpect(LexState::Start, text[0])
                                                      : IntExpect(LexState::Start, text[0]);
    return first.accepted;
}
