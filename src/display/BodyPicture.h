#pragma once

#include <QImage>

#include <cstdint>

// Body pictures are squares of at least one pixel and at most this side.
inline constexpr std::int32_t kLargestBodySize = 2048;

// A body side brought within 1 .. kLargestBodySize.
std::int32_t ClampBodySize(std::int32_t size);

// The side of a run's body picture: 64 pixels scaled by the screen factor,
// the zoom and the body's radius factor, in that order, converted once.
std::int32_t BodySizeFor(double screenFactor, double zoom, double radius);

// The body's picture at side size: the source itself when it already has
// that width, else the source's top-left square (its width gives both sides)
// scaled with its alpha. A missing source gives the placeholder.
QImage MakeBodyPicture(const QImage& source, std::int32_t size);

// What stands for a picture that could not be loaded: a grey disc with a red
// cross on a transparent square, plainly not a planet.
QImage PlaceholderBodyPicture(std::int32_t size);
