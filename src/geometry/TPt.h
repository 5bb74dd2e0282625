#pragma once

#include <cstdint>

class TPtDbl;
class TRect;
class TEchelle;

// A point, or an integer vector, in window pixels: x grows to the right and
// y grows downwards, as on the screen. A value type: every operation that
// yields a point returns a new one; only Set and Len change this point.
class TPt {
public:
    std::int32_t x = 0;
    std::int32_t y = 0;
    // The last length computed by Len; a cache, never kept in step by Set.
    double Length = 0.0;

    TPt() = default;
    TPt(std::int32_t u, std::int32_t v) : x(u), y(v) {}

    TPt Operator_Add(const TPt& q) const;
    TPt Operator_Subtract(const TPt& q) const;
    TPt Rotate(double angle) const;
    double DistanceTo(std::int32_t u, std::int32_t v) const;
    double DistanceTo(const TPt& q) const;
    void Set(std::int32_t u, std::int32_t v);
    double D2ToP(const TPt& q) const;
    double D2ToP(std::int32_t u, std::int32_t v) const;
    void Set(const TPt& q);
    TPt Operator_AddRight(const TPt& q) const;
    TPt Operator_SubtractRight(const TPt& q) const;
    TPt Mul(const TPt& q) const;
    TPtDbl InvScale(const TEchelle& e) const;
    TPtDbl Operator_Divide(const TPtDbl& d) const;
    // Squared distance to the whole line through a and b; t receives the
    // line parameter of the foot point (0..1 means between a and b).
    double D2ToS(const TPt& a, const TPt& b, double& t) const;
    TPt Rotate(const TPtDbl& cosSin) const;
    TPt Operator_Multiply(double f) const;
    TPt Operator_MultiplyRight(double f) const;
    double Len();
    // Strictly inside: a point on an edge is outside.
    bool IsInsideRect(const TRect& r) const;

    TPt operator+(const TPt& q) const { return Operator_Add(q); }
    TPt operator-(const TPt& q) const { return Operator_Subtract(q); }
    TPt operator*(double f) const { return Operator_Multiply(f); }
    friend TPt operator*(double f, const TPt& p) { return p.Operator_MultiplyRight(f); }
    // Points compare by position; the cached Length takes no part.
    bool operator==(const TPt& q) const { return x == q.x && y == q.y; }
};
