#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

// The state of the three bodies is twelve numbers: the x, y positions of
// bodies 0, 1, 2 in entries 0-5, then their velocities in entries 6-11.
inline constexpr int kBodyCount = 3;
inline constexpr std::size_t kStateSize = 12;
inline constexpr std::size_t kVelocityOffset = 6;

using StateArray = std::array<double, kStateSize>;
using StateSpan = std::span<double, kStateSize>;
using ConstStateSpan = std::span<const double, kStateSize>;

// Masses and picture radii keep a fourth entry that nothing uses, so that
// files and dialogs see the same four-entry arrays everywhere.
using BodyArray = std::array<double, 4>;

// Views a shared state vector as exactly twelve entries; a vector that was
// never sized for a run is a programming error reported as std::out_of_range.
StateSpan stateOf(std::vector<double>& vector);
ConstStateSpan stateOf(const std::vector<double>& vector);

// True when all twelve entries are finite numbers.
bool StateIsFinite(ConstStateSpan state);
