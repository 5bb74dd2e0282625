#pragma once

#include "Vec3.h"

#include <QImage>

#include <functional>

// What a body's surface looks like at one point of the unit sphere, given in
// the body's own frame (y towards its north pole).
struct SurfacePoint {
    Vec3 albedo;        // colour in 0 .. 1
    Vec3 normal;        // surface normal, the point itself for a smooth body
    double gloss = 0;   // strength of the sun's reflection
};

struct SphereLighting {
    Vec3 towardsSun{-0.45, 0.35, 0.82};
    double ambient = 0.06;
    double limbDarkening = 0.3;     // dimming towards the rim, 0 .. 1
    Vec3 atmosphere{0, 0, 0};       // rim glow colour
    double atmosphereStrength = 0;
    double tiltDegrees = 0;         // axis tilt in the picture plane
    double spinDegrees = 0;         // turn about the body's axis
};

// A lit sphere filling a square picture; outside its disc the picture is
// fully transparent, so the alpha channel is the body's outline.
QImage RenderSphere(int size, const SphereLighting& lighting,
                    const std::function<SurfacePoint(const Vec3&)>& surface);
