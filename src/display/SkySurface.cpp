#include "display/SkySurface.h"

#include <QMouseEvent>
#include <QPainter>

SkySurface::SkySurface(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SkySurface::SetBackdrop(const QImage& backdrop)
{
    m_backdrop = backdrop;
    update();
}

void SkySurface::RepaintRect(const QRect& rect)
{
    if (!rect.isEmpty())
        update(rect);
}

void SkySurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    if (m_backdrop.isNull()) {
        painter.fillRect(area, Qt::black);
        return;
    }
    painter.drawImage(area, m_backdrop, area);
    // Parts of the surface the backdrop does not reach (it is being resized).
    const QRegion uncovered = QRegion(area).subtracted(QRegion(m_backdrop.rect()));
    for (const QRect& r : uncovered)
        painter.fillRect(r, Qt::black);
}

void SkySurface::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_handler)
        return;
    const QPoint at = event->position().toPoint();
    m_dragTaken = m_handler->Win_MouseDown(at.x(), at.y());
}

void SkySurface::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_handler)
        return;
    const QPoint at = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton) {
        if (m_dragTaken)
            m_handler->Win_MouseDrag(at.x(), at.y());
    } else if (event->buttons() == Qt::NoButton) {
        m_handler->Win_MouseMove(at.x(), at.y());
    }
}

void SkySurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_dragTaken)
        return;
    m_dragTaken = false;
    const QPoint at = event->position().toPoint();
    if (m_handler)
        m_handler->Win_MouseUp(at.x(), at.y());
}

void SkySurface::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_handler)
        m_handler->Win_Activate();
}

void SkySurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_handler)
        m_handler->Win_Resized();
}
