/*
 * A pair of arrows that never takes focus, drawn with the current style. Each half of the widget
 * is painted as a tool-button panel holding an up or a down arrow, and a press emits Up or Down
 * according to the half it falls in.
 */
#include "controls/UpDownArrows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(11, 31);
}

void UpDownArrows::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // With an odd height both halves are height / 2 rows, so the middle row stays unpainted; a
    // height of 31 gives rows 0 to 14 and 16 to 30.
    const int half = height() / 2;
    const QRect halves[2] = {QRect(0, 0, width(), half),
                             QRect(0, height() - half, width(), half)};
    const QStyle::PrimitiveElement arrows[2] = {QStyle::PE_IndicatorArrowUp,
                                                QStyle::PE_IndicatorArrowDown};
    for (int k = 0; k < 2; ++k) {
        QStyleOption option;
        option.initFrom(this);
        option.rect = halves[k];
        style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
        option.rect = halves[k].adjusted(1, 1, -1, -1);
        style()->drawPrimitive(arrows[k], &option, &painter, this);
    }
}

void UpDownArrows::mousePressEvent(QMouseEvent* event)
{
    // The split uses the real midpoint, 15.5 for a height of 31, so a press on the unpainted row
    // 15 counts as Up.
    if (event->position().y() < height() / 2.0)
        emit Up();
    else
        emit Down();
}
