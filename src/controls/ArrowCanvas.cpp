/*
 * Draws one of two images, chosen by a hover flag that the enter and leave events set and follow
 * with a repaint, and reports each mouse press as pressed with the point in the widget's own
 * coordinates.
 */
#include "controls/ArrowCanvas.h"

#include <QMouseEvent>
#include <QPainter>

ArrowCanvas::ArrowCanvas(const QImage& atRest, const QImage& underPointer, QWidget* parent)
    : QWidget(parent), m_atRest(atRest), m_underPointer(underPointer)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    resize(m_atRest.size());
}

void ArrowCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_over ? m_underPointer : m_atRest);
}

void ArrowCanvas::enterEvent(QEnterEvent*)
{
    m_over = true;
    update();
}

void ArrowCanvas::leaveEvent(QEvent*)
{
    m_over = false;
    update();
}

void ArrowCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit pressed(at.x(), at.y());
}
