/*
 * Adds the origin in 64 bits and then in double, so the sum cannot overflow before RealToInt32
 * rounds the corner.
 */
#include "display/SpritePlacement.h"

#include "geometry/RealToInt.h"

QPoint SpriteCornerFor(const TPt& pos, std::int32_t size, std::int32_t originX, std::int32_t originY)
{
    const double x = static_cast<double>(static_cast<std::int64_t>(pos.x) + originX);
    const double y = static_cast<double>(static_cast<std::int64_t>(pos.y) + originY);
    const double half = size / 2.0;
    return QPoint(RealToInt32(x - half), RealToInt32(y - half));
}
