/*
 * Seeded 3D gradient noise. The constructor shuffles 0 .. 255 and stores the result twice in
 * perm_, so lookups up to index 511 need no wrapping. At hashes the eight corners of the lattice
 * cell around a point, takes a gradient dot product at each, and blends them with the Fade curve.
 * Fbm adds octaves of At with rising frequency and falling amplitude.
 */
#include "Noise.h"

#include "Dice.h"

#include <cmath>
#include <numeric>

namespace {

// The quintic 6t^5 - 15t^4 + 10t^3 has zero first and second derivatives at 0 and 1, so
// neighbouring cells join without creases. Fade(0.5) = 0.5.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
double Lerp(double a, double b, double t) { return a + (b - a) * t; }

// The low four bits of the hash pick a signed sum of two offset components. For example h = 5
// gives u = x and v = z, and bit 0 flips u, so the result is -x + z.
double Grad(int hash, double x, double y, double z)
{
    const int h = hash & 15;
    const double u = h < 8 ? x : y;
    const double v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
    return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
}

} // namespace

Noise::Noise(std::uint32_t seed)
{
    std::array<std::uint8_t, 256> base{};
    std::iota(base.begin(), base.end(), 0);
    Dice dice(seed);
    // This is a Fisher–Yates shuffle. Int(0, i) is inclusive, so an element may stay where it is.
    for (int i = 255; i > 0; --i)
        std::swap(base[i], base[dice.Int(0, i)]);
    for (int i = 0; i < 512; ++i)
        perm_[i] = base[i & 255];
}

double Noise::At(double x, double y, double z) const
{
    const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    // Masking with 255 makes the noise repeat every 256 units and also wraps negative cells, since
    // -1 & 255 = 255.
    const int X = int(fx) & 255, Y = int(fy) & 255, Z = int(fz) & 255;
    x -= fx;
    y -= fy;
    z -= fz;
    const double u = Fade(x), v = Fade(y), w = Fade(z);
    // perm_[X] + Y is at most 510, so A + 1, AA + 1 and the rest are at most 511, inside the
    // doubled table.
    const int A = perm_[X] + Y, AA = perm_[A] + Z, AB = perm_[A + 1] + Z;
    const int B = perm_[X + 1] + Y, BA = perm_[B] + Z, BB = perm_[B + 1] + Z;
    return Lerp(Lerp(Lerp(Grad(perm_[AA], x, y, z), Grad(perm_[BA], x - 1, y, z), u),
                     Lerp(Grad(perm_[AB], x, y - 1, z), Grad(perm_[BB], x - 1, y - 1, z), u), v),
                Lerp(Lerp(Grad(perm_[AA + 1], x, y, z - 1), Grad(perm_[BA + 1], x - 1, y, z - 1), u),
                     Lerp(Grad(perm_[AB + 1], x, y - 1, z - 1),
                          Grad(perm_[BB + 1], x - 1, y - 1, z - 1), u),
                     v),
                w);
}

// This expects at least one octave. With zero, norm stays 0 and the division yields NaN.
double Noise::Fbm(Vec3 p, int octaves, double gain) const
{
    double sum = 0, amplitude = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * At(p);
        norm += amplitude;
        amplitude *= gain;
        // A fixed offset per octave keeps the octaves' lattices from lining up.
        p = p * 2.03 + Vec3{17.1, -9.3, 5.7};
    }
    // Dividing by the sum of amplitudes (1.875 for four octaves at gain 0.5) keeps the result near
    // At's range whatever the octave count. The factor 1.6 then widens it again.
    return sum / norm * 1.6;
}
