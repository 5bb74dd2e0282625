/*
 * Small 3D vector arithmetic plus scalar helpers for the sphere shading, noise and nebula code.
 * operator* between two vectors multiplies component by component, which tints a colour; it is not
 * the dot product. Normalized returns a zero vector unchanged. SmoothStep(0, 1, 0.25) = 0.0625 *
 * 2.5 = 0.15625.
 */
#pragma once

#include <cmath>

// Just enough vector arithmetic to light a sphere.
struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Normalized(Vec3 a)
{
    const double len = Length(a);
    return len > 0 ? a * (1.0 / len) : a;
}
inline Vec3 Mix(Vec3 a, Vec3 b, double t) { return a + (b - a) * t; }

inline double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline double SmoothStep(double edge0, double edge1, double v)
{
    const double t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}
