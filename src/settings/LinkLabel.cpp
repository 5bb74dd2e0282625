/*
 * Label that emits pressed on a left press; other buttons fall through to QLabel.
 */
#include "settings/LinkLabel.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit pressed();
        // Accepted, so the parent never sees it.
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}
