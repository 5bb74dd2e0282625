/*
 * Renders a lit sphere one pixel at a time. Each sample point on the disc is lifted onto the front
 * of a unit sphere, turned into the body's frame and passed to the surface callback. The returned
 * normal is turned back into picture space. Shading combines ambient plus Lambert light, limb
 * darkening, a Blinn-style white highlight and an optional rim of atmosphere. Each covered pixel
 * averages four samples, and its alpha comes from how much of it the disc's edge covers.
 */
#include "SphereRenderer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Body frame to picture frame: spin about the body's axis, then tilt.
struct Rotation {
    double m[3][3];

    // The matrix is Rz(tilt) * Ry(spin). A body vector is first turned about the body's y axis by
    // the spin, then tilted within the picture plane about z.
    Rotation(double tiltDegrees, double spinDegrees)
    {
        const double t = tiltDegrees * kPi / 180, s = spinDegrees * kPi / 180;
        const double ct = std::cos(t), st = std::sin(t), cs = std::cos(s), ss = std::sin(s);
        // Rz(t) * Ry(s)
        const double rz[3][3] = {{ct, -st, 0}, {st, ct, 0}, {0, 0, 1}};
        const double ry[3][3] = {{cs, 0, ss}, {0, 1, 0}, {-ss, 0, cs}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                m[i][j] = 0;
                for (int k = 0; k < 3; ++k)
                    m[i][j] += rz[i][k] * ry[k][j];
            }
    }
    Vec3 ToPicture(Vec3 v) const
    {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    // The matrix is orthonormal, so multiplying by its transpose is the inverse. That makes
    // ToBody(ToPicture(v)) give v back.
    Vec3 ToBody(Vec3 v) const
    {
        return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
                m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
                m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
    }
};

} // namespace

QImage RenderSphere(int size, const SphereLighting& lighting,
                    const std::function<SurfacePoint(const Vec3&)>& surface)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    const Rotation rotation(lighting.tiltDegrees, lighting.spinDegrees);
    const Vec3 sun = Normalized(lighting.towardsSun);
    // This is the direction halfway between the sun and the viewer at +z, which the highlight term
    // uses.
    const Vec3 halfway = Normalized(sun + Vec3{0, 0, 1});
    const double centre = size / 2.0;
    // For size 256: centre 128, radius 126. The 2-pixel margin keeps the anti-aliased edge inside
    // the picture.
    const double radius = centre - 2.0;

    auto shade = [&](double px, double py) {
        // y is flipped so that +y points up, matching the body frame's north.
        Vec3 v{(px - centre) / radius, (centre - py) / radius, 0};
        double d2 = v.x * v.x + v.y * v.y;
        if (d2 > 0.9995) { // keep rim samples just inside the disc
            // Edge pixels have subsamples outside the disc. Pulling them to radius √0.9995 ≈
            // 0.99975 keeps 1 - d2 positive, so z = √0.0005 ≈ 0.022.
            const double k = std::sqrt(0.9995 / d2);
            v = v * k;
            d2 = 0.9995;
        }
        v.z = std::sqrt(1 - d2);
        const SurfacePoint s = surface(rotation.ToBody(v));
        const Vec3 n = Normalized(rotation.ToPicture(s.normal));
        const double diffuse = std::max(0.0, Dot(n, sun));
        // With the default 0.3, the disc centre (z = 1) keeps full brightness. At the clamped rim
        // √z ≈ 0.15, giving 1 - 0.3 * 0.85 ≈ 0.745.
        const double limb = 1 - lighting.limbDarkening * (1 - std::sqrt(v.z));
        Vec3 colour = s.albedo * ((lighting.ambient + (1 - lighting.ambient) * diffuse) * limb);
        colour = colour + Vec3{1, 1, 1} * (s.gloss * std::pow(std::max(0.0, Dot(n, halfway)), 60));
        if (lighting.atmosphereStrength > 0) {
            // The rim weight (1 - z)^2.2 is zero at the centre and rises sharply towards the edge.
            const double rim = std::pow(1 - v.z, 2.2) * lighting.atmosphereStrength;
            // The +0.2 lets the glow wrap a little past the terminator. With the sun head-on the
            // factor can reach 0.15 + 0.85 * 1.2 = 1.17.
            const double lit = 0.15 + 0.85 * std::max(0.0, Dot(v, sun) + 0.2);
            colour = Mix(colour, lighting.atmosphere * lit, Clamp01(rim));
        }
        return colour;
    };

    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - centre, dy = y + 0.5 - centre;
            // A pixel centre exactly on the radius gets coverage 0.5. Pixels whose centres are 0.5
            // or more outside are skipped and stay transparent.
            const double coverage = Clamp01(radius + 0.5 - std::sqrt(dx * dx + dy * dy));
            if (coverage <= 0)
                continue;
            Vec3 sum;
            for (double sy : {0.25, 0.75})
                for (double sx : {0.25, 0.75})
                    sum = sum + shade(x + sx, y + sy);
            sum = sum * 0.25;
            // Format_ARGB32 stores unpremultiplied colour, so edge pixels keep their full shaded
            // colour while alpha carries the coverage.
            line[x] = qRgba(int(Clamp01(sum.x) * 255 + 0.5), int(Clamp01(sum.y) * 255 + 0.5),
                            int(Clamp01(sum.z) * 255 + 0.5), int(coverage * 255 + 0.5));
        }
    }
    return image;
}
