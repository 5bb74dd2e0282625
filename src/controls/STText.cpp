/*
 * A caption control whose child label is measured from its text in the application font and placed
 * at the margin inside it. Both SetText and Resize go through Resize, which stores the margin so
 * that later SetText calls reuse it.
 */
#include "controls/STText.h"

#include "controls/TextMeasure.h"

#include <QLabel>

STText::STText(QWidget* parent)
    : QWidget(parent), m_label(new QLabel(QStringLiteral("Exemple de texte"), this))
{
    setFocusPolicy(Qt::NoFocus);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setContentsMargins(0, 0, 0, 0);
    m_label->setIndent(0);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->setFont(TextMeasure::SystemFont());
    m_label->setGeometry(0, 0, 135, 20);
    resize(147, 33);
    // A control is ready for use as soon as it exists: it opens with margin 0.
    Resize(0);
}

void STText::SetText(const QString& text)
{
    m_label->setText(text);
    Resize(m_margin);
}

void STText::Resize(int margin)
{
    m_margin = margin;
    // An empty text keeps the label's last size, so the control keeps that size plus the margin.
    if (!m_label->text().isEmpty())
        SetSTWhidth();
    // Example: a label 80 x 16 with margin 2 gives a control 84 x 20, with the label at (2, 2).
    resize(m_label->width() + 2 * m_margin, m_label->height() + 2 * m_margin);
    m_label->move(m_margin, m_margin);
}

void STText::SetSTWhidth()
{
    const QFont font = TextMeasure::SystemFont();
    m_label->setFont(font);
    m_label->resize(TextMeasure::Width(font, m_label->text()), TextMeasure::LineHeight(font));
}
