#pragma once

#include <cstdint>
#include <random>

// Repeatable random numbers: the engine is fixed by the standard and the
// conversion to reals is our own, so every run draws the same pictures.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    double Uniform(double lo, double hi)
    {
        const double unit = double(engine_() >> 8) / double(1u << 24);
        return lo + (hi - lo) * unit;
    }
    int Int(int lo, int hi) { return lo + int(engine_() % std::uint32_t(hi - lo + 1)); }
    std::uint32_t Raw() { return engine_(); }

private:
    std::mt19937 engine_;
};
