#pragma once

class TPt;
class TEchelle;

// A point or vector in world units (astronomical units for positions):
// xx grows to the right and yy upwards, as in the sky of the simulation.
class TPtDbl {
public:
    double xx = 0.0;
    double yy = 0.0;

    TPtDbl() = default;
    TPtDbl(double u, double v) : xx(u), yy(v) {}

    void Set(double u, double v);
    void Set(const TPtDbl& q);
    // The world point in pixels through the scale e.
    TPt Scale(const TEchelle& e) const;
    TPtDbl Mul(const TPtDbl& q) const;
    TPtDbl Operator_Add(const TPtDbl& q) const;
    TPtDbl Operator_AddRight(const TPtDbl& q) const;
    TPtDbl Operator_Subtract(const TPtDbl& q) const;
    TPtDbl Operator_SubstractRight(const TPtDbl& q) const;
    double Len() const;
    // Complex product with c: with c = (cos a, sin a) a turn by a.
    TPtDbl Rotate(const TPtDbl& c) const;
    TPtDbl Operator_Multiply(double f) const;
    TPtDbl Operator_MultiplyRight(double f) const;
    TPtDbl Operator_Divide(double d) const;
    // Dot product.
    double Operator_Multiply(const TPtDbl& q) const;
    double Operator_MultiplyRight(const TPtDbl& q) const;
    // The offset from o turned by c; o is not added back.
    TPtDbl Rotate(const TPtDbl& c, const TPtDbl& o) const;
    double LenSquare() const;

    TPtDbl operator+(const TPtDbl& q) const { return Operator_Add(q); }
    TPtDbl operator-(const TPtDbl& q) const { return Operator_Subtract(q); }
    TPtDbl operator*(double f) const { return Operator_Multiply(f); }
    friend TPtDbl operator*(double f, const TPtDbl& p) { return p.Operator_MultiplyRight(f); }
    TPtDbl operator/(double d) const { return Operator_Divide(d); }
    double operator*(const TPtDbl& q) const { return Operator_Multiply(q); }
    bool operator==(const TPtDbl& q) const = default;
};
