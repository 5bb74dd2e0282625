#pragma once

#include <QImage>

#include <cstdint>

// Each function draws one of the program's pictures from a fixed seed.
QImage DrawGasGiant(std::uint32_t seed);
QImage DrawBlueGreenPlanet(std::uint32_t seed);
QImage DrawCrateredMoon(std::uint32_t seed);

QImage DrawOrbitalStation();
QImage DrawCruiser();
QImage DrawShuttle();
QImage DrawSmallShip();

QImage DrawStarField(std::uint32_t seed, int width, int height);
QImage DrawIcon(std::uint32_t seed, const QImage& giant, const QImage& planet, const QImage& moon);

enum class ArrowDirection { Up, Down, Left, Right };
// Rest arrows are grey; the arrow under the pointer is darker and bluer.
QImage DrawArrow(ArrowDirection direction, bool pointerOver);
