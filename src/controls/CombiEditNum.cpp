/*
 * Forwards value, limits, step, format and language to the CEditNum, and the caption to the
 * STText; each subclass routes its arrows' presses to the field's step operations. Each
 * TextFieldChanged of the field comes out as ValueChanged. Resize sizes the field and caption,
 * then Dispose asks the subclass for a layout and moves the parts; paintEvent draws the optional
 * outline.
 */
#include "controls/CombiEditNum.h"

#include "controls/CEditNum.h"
#include "controls/STText.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

CombiEditNum::CombiEditNum(QWidget* parent)
    : QWidget(parent), m_field(new CEditNum(this)), m_caption(new STText(this))
{
    setFocusPolicy(Qt::NoFocus);
    resize(100, 50);
    connect(m_field, &CEditNum::TextFieldChanged, this,
            [this](double) { emit ValueChanged(m_field->GetValue()); });
}

void CombiEditNum::setArrows(QWidget* arrows)
{
    // Must be called before placeBeforeLayout or Dispose, both of which dereference m_arrows.
    m_arrows = arrows;
}

void CombiEditNum::placeBeforeLayout(QPoint field, QPoint caption, QPoint arrows)
{
    m_field->move(field);
    m_caption->move(caption);
    m_arrows->move(arrows);
}

void CombiEditNum::SetValue(int value) { m_field->SetValue(value); }
void CombiEditNum::SetValue(double value) { m_field->SetValue(value); }

void CombiEditNum::SetValue(double value, const QString& format)
{
    m_field->SetValue(value);
    // The format is set after the value is written, so it shapes only later texts.
    m_field->AFormat = format;
}

void CombiEditNum::SetMaxValue(double limit) { m_field->SetMaxValue(limit); }
void CombiEditNum::SetMaxValue(int limit) { m_field->SetMaxValue(limit); }
void CombiEditNum::SetMinValue(double limit) { m_field->SetMinValue(limit); }
void CombiEditNum::SetMinValue(int limit) { m_field->SetMinValue(limit); }
void CombiEditNum::SetStep(double step) { m_field->SetStep(step); }
void CombiEditNum::SetStep(int step) { m_field->SetStep(step); }
void CombiEditNum::SetText(const QString& caption) { m_caption->SetText(caption); }
double CombiEditNum::GetValue() const { return m_field->GetValue(); }
void CombiEditNum::Setlangage() { m_field->SetLangage(); }

void CombiEditNum::Resize(int margin, int width)
{
    resizeParts(margin, width, false, QColor(127, 127, 127));
}

void CombiEditNum::Resize(int margin, int width, const QColor& colour)
{
    resizeParts(margin, width, true, colour);
}

void CombiEditNum::resizeParts(int margin, int width, bool outline, const QColor& colour)
{
    m_margin = margin;
    m_outline = outline;
    m_outlineColor = colour;
    m_field->Resize(margin, width);
    m_caption->Resize(margin);
    // Dispose reads the parts' new sizes, so it runs after both are resized.
    Dispose();
    update();
}

void CombiEditNum::Dispose()
{
    SpinLayoutInput in;
    in.dispoLeg = DispoLeg;
    in.dispoArrow = DispoArrow;
    in.margin = m_margin;
    in.fieldMargin = m_field->Margin();
    in.captionTextWidth = m_caption->ST()->width();
    in.caption = {m_caption->width(), m_caption->height()};
    in.field = {m_field->width(), m_field->height()};
    in.arrows = {m_arrows->width(), m_arrows->height()};
    const SpinLayout out = layout(in);

    const auto place = [](QWidget* w, const PartPlace& p) {
        // A coordinate the layout leaves unset keeps the part's current one.
        w->move(p.left.value_or(w->x()), p.top.value_or(w->y()));
    };
    place(m_caption, out.caption);
    place(m_field, out.field);
    place(m_arrows, out.arrows);
    // Likewise, an unset width or height keeps the current size.
    resize(out.width.value_or(width()), out.height.value_or(height()));
}

void CombiEditNum::stepUp()
{
    m_field->Increase();
    // Each subclass decides whether a step repaints the composite.
    if (repaintsAfterStepUp())
        update();
}

void CombiEditNum::stepDown()
{
    m_field->Decrease();
    if (repaintsAfterStepDown())
        update();
}

void CombiEditNum::paintEvent(QPaintEvent*)
{
    if (!m_outline)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(m_outlineColor, 1));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path: keep the whole one-pixel line inside.
    const QRectF edge(0.5, 0.5, width() - 1.0, height() - 1.0);
    // The corner radius equals the margin, so a margin of 0 draws square corners.
    painter.drawRoundedRect(edge, m_margin, m_margin);
}

void CombiEditNum::changeEvent(QEvent* event)
{
    // Reloads the field's range messages whenever the window becomes active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_field->SetLangage();
    QWidget::changeEvent(event);
}
