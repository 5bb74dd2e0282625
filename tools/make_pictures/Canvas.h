#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <functional>

// Draws at four times the final size and scales down, so thin hull lines and
// small lights come out smooth. The painter works in final-size units.
QImage DrawSupersampled(int width, int height, const std::function<void(QPainter&)>& draw);

// A brushed-metal gradient across a part from `from` to `to`.
QLinearGradient Metal(QPointF from, QPointF to, QColor base);

// A soft round glow, added onto what is already drawn.
void Glow(QPainter& painter, QPointF centre, double radius, QColor colour);
