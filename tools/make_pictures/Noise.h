#pragma once

#include "Vec3.h"

#include <array>
#include <cstdint>

// Seeded gradient noise in three dimensions: smooth, repeatable, and without
// seams on a sphere, which is why the bodies are textured from it.
class Noise {
public:
    explicit Noise(std::uint32_t seed);

    double At(double x, double y, double z) const; // about -1 .. 1
    double At(Vec3 p) const { return At(p.x, p.y, p.z); }
    // Sum of octaves, each twice as fine and half as strong.
    double Fbm(Vec3 p, int octaves, double gain = 0.5) const;

private:
    std::array<std::uint8_t, 512> perm_{};
};
