#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

// What the window system was last given to show for widget's window, as
// 32-bit RGB: the pixels painted so far, not a fresh rendering.
inline QImage ShownOnScreen(const QWidget& widget)
{
    return QGuiApplication::primaryScreen()->grabWindow(widget.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}
