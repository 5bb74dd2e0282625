/*
 * World-unit vector arithmetic on plain doubles, with no rounding or clamping. Only Scale leaves
 * world units: it maps through a TEchelle's alpha and beta into pixels rounded by RealToInt32.
 */
#include "geometry/TPtDbl.h"

#include "geometry/RealToInt.h"
#include "geometry/TEchelle.h"
#include "geometry/TPt.h"

#include <cmath>

void TPtDbl::Set(double u, double v)
{
    xx = u;
    yy = v;
}

void TPtDbl::Set(const TPtDbl& q)
{
    xx = q.xx;
    yy = q.yy;
}

TPt TPtDbl::Scale(const TEchelle& e) const
{
    // On each axis, pixel = alpha * world + beta: with alpha (2,-2) and beta (100,300), world
    // (10,5) gives pixel (120,290).
    const double sx = xx * e.alpha.xx + e.beta.xx;
    const double sy = yy * e.alpha.yy + e.beta.yy;
    return {RealToInt32(sx), RealToInt32(sy)};
}

TPtDbl TPtDbl::Mul(const TPtDbl& q) const
{
    return {xx * q.xx, yy * q.yy};
}

TPtDbl TPtDbl::Operator_Add(const TPtDbl& q) const
{
    return {xx + q.xx, yy + q.yy};
}

TPtDbl TPtDbl::Operator_AddRight(const TPtDbl& q) const
{
    return {q.xx + xx, q.yy + yy};
}

TPtDbl TPtDbl::Operator_Subtract(const TPtDbl& q) const
{
    return {xx - q.xx, yy - q.yy};
}

TPtDbl TPtDbl::Operator_SubstractRight(const TPtDbl& q) const
{
    // The Right forms put q first, so for subtraction the result is q - this, not this - q.
    return {q.xx - xx, q.yy - yy};
}

double TPtDbl::Len() const
{
    return std::sqrt(LenSquare());
}

TPtDbl TPtDbl::Rotate(const TPtDbl& c) const
{
    // (1,0) turned by c = (0,1) gives (0,1), a quarter turn counter-clockwise with yy pointing
    // upwards.
    return {xx * c.xx - yy * c.yy, xx * c.yy + yy * c.xx};
}

TPtDbl TPtDbl::Operator_Multiply(double f) const
{
    return {xx * f, yy * f};
}

TPtDbl TPtDbl::Operator_MultiplyRight(double f) const
{
    return Operator_Multiply(f);
}

TPtDbl TPtDbl::Operator_Divide(double d) const
{
    return {xx / d, yy / d};
}

double TPtDbl::Operator_Multiply(const TPtDbl& q) const
{
    return xx * q.xx + yy * q.yy;
}

double TPtDbl::Operator_MultiplyRight(const TPtDbl& q) const
{
    return q.Operator_Multiply(*this);
}

TPtDbl TPtDbl::Rotate(const TPtDbl& c, const TPtDbl& o) const
{
    // o is subtracted first; a caller that wants a turn about o adds o back to the result.
    return Operator_Subtract(o).Rotate(c);
}

double TPtDbl::LenSquare() const
{
    return xx * xx + yy * yy;
}
