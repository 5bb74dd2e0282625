/*
 * Keeps one backdrop image and draws it at the origin after emitting Paint. A press emits
 * MouseDown with its point in whole widget coordinates.
 */
#include "dialogs/BackdropCanvas.h"

#include <QMouseEvent>
#include <QPainter>

BackdropCanvas::BackdropCanvas(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

QImage& BackdropCanvas::Backdrop()
{
    if (m_backdrop.isNull()) {
        // Made once at the size of that moment; a later resize keeps the old image.
        m_backdrop = QImage(size(), QImage::Format_RGB32);
        m_backdrop.fill(Qt::white);
    }
    return m_backdrop;
}

void BackdropCanvas::paintEvent(QPaintEvent*)
{
    emit Paint();
    // Until Backdrop is first called, whether by a Paint handler or otherwise, a paint draws
    // nothing.
    if (m_backdrop.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_backdrop);
}

void BackdropCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit MouseDown(at.x(), at.y());
}
