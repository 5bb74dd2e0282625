#pragma once

#include "geometry/TPt.h"

#include <QPoint>

#include <cstdint>

// Where the top-left corner of a body's sprite goes, in screen pixels: the
// body's pixel position on the surface plus the surface's screen origin,
// less half the picture side, converted by the one pixel rule.
QPoint SpriteCornerFor(const TPt& pos, std::int32_t size, std::int32_t originX, std::int32_t originY);
