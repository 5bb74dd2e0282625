/*
 * Procedurally paints three planet pictures: a banded gas giant, a blue-green world and a cratered
 * moon, each a 256-pixel sphere from RenderSphere. A seed drives Dice, which seeds the Noise
 * fields and then draws the band or crater lists in a fixed order, so the picture depends on the
 * seed through that order. Each drawer hands RenderSphere a SphereLighting and a callback that
 * maps a surface point to a colour, a normal and a gloss value.
 */
#include "Pictures.h"

#include "Dice.h"
#include "Noise.h"
#include "SphereRenderer.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kBodySize = 256;

// Light and dark bands of a gas giant, by the sine of the latitude.
struct Band {
    // The band's upper edge, on the same -1 to 1 scale as the point's y.
    double top;
    Vec3 colour;
};

// Stacks bands from -1 upward, alternating zone and belt, each 0.07 to 0.2 wide and 30% narrower
// beyond |lat| 0.7; the last top may pass 1. Each colour is picked from its list and then scaled
// by 0.94 to 1.04.
std::vector<Band> MakeBands(Dice& dice)
{
    const Vec3 zones[] = {{0.94, 0.89, 0.79}, {0.90, 0.84, 0.72}, {0.96, 0.93, 0.86}};
    const Vec3 belts[] = {{0.74, 0.53, 0.36}, {0.64, 0.43, 0.30}, {0.80, 0.62, 0.45},
                          {0.58, 0.40, 0.31}};
    std::vector<Band> bands;
    double lat = -1;
    bool belt = false;
    while (lat < 1) {
        const double width = dice.Uniform(0.07, 0.2) * (std::fabs(lat) > 0.7 ? 0.7 : 1.0);
        lat += width;
        Vec3 c = belt ? belts[dice.Int(0, 3)] : zones[dice.Int(0, 2)];
        c = c * dice.Uniform(0.94, 1.04);
        bands.push_back({lat, c});
        belt = !belt;
    }
    return bands;
}

// Returns the colour of the first band whose top is at or above lat; the last band also takes
// anything above every top.
Vec3 BandColour(const std::vector<Band>& bands, double lat)
{
    double bottom = -1;
    for (size_t i = 0; i < bands.size(); ++i) {
        if (lat <= bands[i].top || i + 1 == bands.size()) {
            // Blend into the next band over the last fifth of this one.
            const double edge = bands[i].top - (bands[i].top - bottom) * 0.2;
            if (i + 1 < bands.size() && lat > edge)
                return Mix(bands[i].colour, bands[i + 1].colour,
                           SmoothStep(edge, bands[i].top + 0.01, lat) * 0.5);
            return bands[i].colour;
        }
        bottom = bands[i].top;
    }
    return bands.back().colour;
}

} // namespace

QImage DrawGasGiant(std::uint32_t seed)
{
    Dice dice(seed);
    // Noise is seeded before the bands are drawn, so changing this order changes the picture.
    const Noise noise(dice.Raw());
    const std::vector<Band> bands = MakeBands(dice);
    // The great storm: an oval in longitude and latitude, south of the equator.
    const double stormLat = -0.36, stormLon = 0.35;

    SphereLighting light;
    light.limbDarkening = 0.55;
    light.tiltDegrees = -8;
    light.spinDegrees = 0;
    light.ambient = 0.05;

    return RenderSphere(kBodySize, light, [&](const Vec3& p) {
        const double lon = std::atan2(p.x, p.z);
        // Scaling y by 14 against 3 for x and z makes the band edges wobble quickly across
        // latitude and slowly along longitude.
        const Vec3 stretched{p.x * 3, p.y * 14, p.z * 3};
        double lat = p.y + 0.030 * noise.Fbm(stretched, 5) + 0.012 * noise.Fbm(p * 9, 3);

        // Swirl around the storm.
        const double sx = (lon - stormLon) / 0.30, sy = (p.y - stormLat) / 0.12;
        const double sr = std::sqrt(sx * sx + sy * sy);
        Vec3 colour;
        // Beyond sr 1.8 the storm has no effect, so the swirl work is skipped there.
        if (sr < 1.8) {
            // The twist decays with distance: 2.4 radians at the centre, about 0.72 at sr 1.
            const double swirl = std::exp(-sr * sr * 1.2) * 2.4;
            const double a = std::atan2(sy, sx) + swirl;
            const Vec3 q{std::cos(a) * sr * 2, std::sin(a) * sr * 2, 3.3};
            lat += 0.02 * noise.Fbm(q * 1.5, 3) * std::exp(-sr);
            colour = BandColour(bands, lat);
            // Fully storm-coloured inside about sr 0.75 and not at all past 1.05, with noise
            // roughening the border.
            const double inside = 1 - SmoothStep(0.75, 1.05, sr + 0.12 * noise.Fbm(q * 2, 3));
            const Vec3 storm = Mix(Vec3{0.80, 0.40, 0.27}, Vec3{0.90, 0.60, 0.42},
                                   0.5 + 0.5 * noise.Fbm(q * 2.5, 3));
            colour = Mix(colour, storm, inside);
            // A pale collar peaking at sr 1.05, with a width of 0.15.
            const double collar = std::exp(-std::pow((sr - 1.05) / 0.15, 2));
            colour = Mix(colour, Vec3{0.97, 0.93, 0.86}, collar * 0.6);
        } else {
            colour = BandColour(bands, lat);
        }

        // Fine streaks along the bands and small white ovals.
        colour = colour * (1 + 0.07 * noise.At(p.x * 4, lat * 70, p.z * 4));
        const double ovals = noise.Fbm(Vec3{p.x * 10, p.y * 22, p.z * 10}, 2);
        colour = Mix(colour, Vec3{0.98, 0.96, 0.92}, SmoothStep(0.55, 0.8, ovals) * 0.7);
        // Greyer, hazier poles.
        colour = Mix(colour, Vec3{0.60, 0.56, 0.52}, SmoothStep(0.72, 0.98, std::fabs(p.y)) * 0.6);
        // No relief and no gloss: the normal is simply the point itself.
        return SurfacePoint{colour, p, 0};
    });
}

QImage DrawBlueGreenPlanet(std::uint32_t seed)
{
    // Land noise and then cloud noise, each seeded from its own draw.
    Dice dice(seed);
    const Noise land(dice.Raw());
    const Noise cloud(dice.Raw());

    SphereLighting light;
    light.towardsSun = {-0.5, 0.3, 0.8};
    light.ambient = 0.04;
    light.limbDarkening = 0.15;
    light.atmosphere = {0.45, 0.72, 1.0};
    light.atmosphereStrength = 0.9;
    light.tiltDegrees = 18;
    light.spinDegrees = 40;

    return RenderSphere(kBodySize, light, [&](const Vec3& p) {
        // Heights at or above 0 are land; the +0.05 shifts more of the sphere onto land.
        const double height = land.Fbm(p * 1.7, 7) + 0.05;
        const double absLat = std::fabs(p.y);
        Vec3 colour;
        double gloss = 0;
        if (height < 0) {
            // The sea shades from deep to shallow blue as height rises from -0.35 to 0, and it is
            // the only glossy surface.
            colour = Mix(Vec3{0.02, 0.09, 0.28}, Vec3{0.04, 0.36, 0.52}, SmoothStep(-0.35, 0, height));
            gloss = 0.35;
        } else {
            // Dryness peaks near |lat| 0.35 and falls off 1.4 per unit away from it. Its noise
            // samples the land field at a shifted spot.
            const double dry = SmoothStep(0.1, 0.5, 0.5 + land.Fbm(p * 3.1 + Vec3{40, 0, 0}, 4)
                                                       - std::fabs(absLat - 0.35) * 1.4);
            colour = Mix(Vec3{0.13, 0.36, 0.12}, Vec3{0.62, 0.52, 0.32}, dry);
            colour = Mix(colour, Vec3{0.45, 0.40, 0.33}, SmoothStep(0.25, 0.5, height));
            colour = colour * (0.9 + 0.2 * land.At(p * 24));
        }
        // Polar ice.
        const double ice = SmoothStep(0.80, 0.86, absLat + 0.06 * land.Fbm(p * 5, 3));
        colour = Mix(colour, Vec3{0.92, 0.95, 0.98}, ice);

        // Clouds, drifting along latitude bands and thinner over the subtropics.
        const Vec3 warp{cloud.Fbm(p * 2, 3), cloud.Fbm(p * 2 + Vec3{9, 9, 9}, 3), 0};
        const Vec3 q{p.x * 2.6 + warp.x * 0.8, p.y * 5.0 + warp.y * 0.6, p.z * 2.6};
        // The cloud factor is 1 at the equator and drops to 0.5 where cos(|lat| × 9) is -1, near
        // |lat| 0.35.
        const double belt = 0.75 + 0.25 * std::cos(absLat * 9.0);
        const double cover = SmoothStep(0.05, 0.55, cloud.Fbm(q, 6) * belt + 0.05);
        colour = Mix(colour, Vec3{0.97, 0.98, 1.0}, cover * 0.92);
        // Clouds hide the sea's gloss in proportion to their cover.
        gloss *= 1 - cover;
        return SurfacePoint{colour, p, gloss};
    });
}

namespace {

// One crater: its unit centre direction, its angular radius, and whether it is young enough to
// have bright rays.
struct Crater {
    Vec3 centre;
    double radius; // angular, radians
    bool fresh;
};

// Makes 320 draws and skips points within 0.1 of the cube centre, so fewer craters can result. The
// radius is 0.018 × u^-0.55: u = 1 gives 0.018 and u = 0.02 about 0.155, so small craters far
// outnumber large ones. About 15% are fresh.
std::vector<Crater> MakeCraters(Dice& dice)
{
    std::vector<Crater> craters;
    for (int i = 0; i < 320; ++i) {
        Vec3 c{dice.Uniform(-1, 1), dice.Uniform(-1, 1), dice.Uniform(-1, 1)};
        if (Length(c) < 0.1)
            continue;
        const double r = std::min(0.32, 0.018 * std::pow(dice.Uniform(0.02, 1), -0.55));
        craters.push_back({Normalized(c), r, dice.Uniform(0, 1) < 0.15});
    }
    return craters;
}

} // namespace

QImage DrawCrateredMoon(std::uint32_t seed)
{
    Dice dice(seed);
    const Noise noise(dice.Raw());
    const std::vector<Crater> craters = MakeCraters(dice);

    SphereLighting light;
    light.towardsSun = {-0.62, 0.38, 0.68};
    light.ambient = 0.05;
    light.limbDarkening = 0.1;

    return RenderSphere(kBodySize, light, [&](const Vec3& p) {
        double grey = 0.66 + 0.06 * noise.Fbm(p * 6, 4);
        const double mare = noise.Fbm(p * 1.2 + Vec3{3, 1, 2}, 5);
        grey = grey - 0.24 * SmoothStep(0.05, 0.3, mare);

        Vec3 normal = p;
        for (const Crater& c : craters) {
            // The dot product is used as the cosine of the angular distance from the crater
            // centre.
            const double cosd = Dot(p, c.centre);
            // Points beyond 1.6 radii are left untouched by this crater.
            if (cosd < std::cos(c.radius * 1.6))
                continue;
            // Clamped so that rounding can never push acos past 1.
            const double d = std::acos(std::min(1.0, cosd));
            // t is the distance in crater radii and equals 1 on the rim.
            const double t = d / c.radius;
            const double w = 0.2;
            const double rim = std::exp(-std::pow((t - 1) / w, 2));
            // Slope of the Gaussian rim bump, of width 0.2 in t, to which the bowl's slope is
            // added inside the rim.
            double slope = -2 * (t - 1) / (w * w) * 0.09 * rim; // rim wall
            if (t < 1)
                slope += 2 * 0.3 * t; // bowl
            // The tangent direction pointing away from the crater centre at p; the normal is
            // tipped along it by the slope.
            const Vec3 away = Normalized(p - c.centre * cosd);
            normal = normal - away * (slope * 0.45);
            // Darkens the crater floor inside 0.85 radii.
            if (t < 0.85)
                grey *= 0.93;
            grey += rim * (c.fresh ? 0.12 : 0.04);
            // Rays fade linearly between 1.1 and 5 radii and are broken up by noise.
            if (c.fresh && t > 1.1 && t < 5) // bright rays around young craters
                grey += 0.08 * (1 - t / 5) *
                        SmoothStep(0.3, 0.8, noise.At(p.x * 40, p.y * 40, p.z * 40));
        }
        const Vec3 tint{1.0, 0.99, 0.96};
        return SurfacePoint{tint * grey, Normalized(normal), 0};
    });
}
