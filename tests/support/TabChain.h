#pragma once

#include <QList>
#include <QTest>
#include <QWidget>

// The widgets the keyboard focus visits in window, starting with the one
// that has it now and pressing Tab count - 1 times.
inline QList<QWidget*> TabChain(QWidget& window, int count)
{
    QList<QWidget*> visited;
    for (int i = 0; i < count; ++i) {
        QWidget* now = window.focusWidget();
        visited << now;
        if (!now)
            break;
        QTest::keyClick(now, Qt::Key_Tab);
    }
    return visited;
}
