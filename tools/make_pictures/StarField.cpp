/*
 * Draws the wide star-field backdrop. DrawStarField seeds a Dice and seeds the Noise from the
 * Dice's first draw. It fixes the nova at 64% across and 40% down, and builds the nebula at
 * quarter size before scaling it up. Stars and the nova are then painted with additive
 * composition, so every layer only adds light. All star placement comes from that one Dice in a
 * fixed order, so changing any loop shifts every star drawn after it.
 */
#include "Canvas.h"
#include "Dice.h"
#include "Noise.h"
#include "Pictures.h"

#include <QRadialGradient>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The nebula is smooth, so it is worked out on a quarter-size grid and
// scaled up; the stars are then drawn sharp at full size.
QImage DrawNebula(const Noise& noise, int width, int height, QPointF nova)
{
    // For 2880 by 1800 this is 720 by 450 samples, each standing for a 4 by 4 block.
    const int w = width / 4, h = height / 4;
    QImage image(w, h, QImage::Format_RGB32);
    // Noise coordinates are in units of picture height. With the 2.2 factor, y spans 0 .. 2.2 and
    // x spans 0 .. 3.52 for this aspect.
    const double scale = 1.0 / h;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const Vec3 p{x * scale * 2.2, y * scale * 2.2, 0.5};
            // Domain warping: two Fbm fields at different offsets push the sample point sideways,
            // which bends the gas into swirls.
            const Vec3 warp{noise.Fbm(p + Vec3{0, 0, 3}, 4), noise.Fbm(p + Vec3{5, 2, 7}, 4), 0};
            const Vec3 q = p + warp * 0.9;
            // Density is remapped over -0.25 .. 0.95, and the 1.6 power thins out the faint parts.
            const double density = std::pow(SmoothStep(-0.25, 0.95, noise.Fbm(q, 7)), 1.6);
            // hue runs 0 .. 1. Below 0.5 it blends teal to magenta, above it magenta to amber.
            const double hue = SmoothStep(-0.45, 0.45, noise.Fbm(q * 0.8 + Vec3{11, 3, 1}, 3));
            // Dust removes up to 85% of the gas's light, which leaves dark lanes.
            const double dust = SmoothStep(0.1, 0.6, noise.Fbm(q * 2.5 + Vec3{2, 9, 4}, 5));

            // The remnant: a ragged, filamentary shell of glowing gas round the nova.
            const double dx = (x * 4 - nova.x()) / height, dy = (y * 4 - nova.y()) / height;
            const double r = std::sqrt(dx * dx + dy * dy);
            const double angle = std::atan2(dy, dx);
            // Sampling noise on a circle through cos and sin of the angle avoids the seam where
            // atan2 jumps from π to -π.
            const Vec3 around{std::cos(angle) * 2.5, std::sin(angle) * 2.5, r * 6};
            const double ragged = r + 0.03 * noise.Fbm(around + Vec3{4, 4, 0}, 4);
            const double threads = 0.35 + 0.65 * SmoothStep(-0.3, 0.6,
                noise.Fbm(Vec3{dx * 28, dy * 28, 6}, 4));
            // This Gaussian shell peaks at a radius of 0.15 heights (270 pixels at 1800 tall). At
            // ragged = 0.18 it has fallen to e^-1 ≈ 0.37.
            const double shell = std::exp(-std::pow((ragged - 0.15) / 0.03, 2)) * threads;
            const double inner = std::exp(-std::pow(ragged / 0.13, 2));

            Vec3 colour{0.006, 0.008, 0.025};
            // The sky gets a faint blue lift that is full at the top row and fades to nothing at
            // the bottom.
            colour = colour + Vec3{0.02, 0.025, 0.06} * (1 - double(y) / h);
            const Vec3 magenta{0.70, 0.16, 0.55}, teal{0.08, 0.48, 0.62}, amber{0.90, 0.48, 0.20};
            Vec3 gas = hue < 0.5 ? Mix(teal, magenta, hue * 2) : Mix(magenta, amber, hue * 2 - 1);
            colour = colour + gas * (density * 0.75 * (1 - 0.85 * dust));
            colour = colour + Vec3{1.0, 0.45, 0.22} * (shell * 0.8) + Vec3{0.35, 0.55, 1.0} * (inner * 0.45);
            line[x] = qRgb(int(Clamp01(colour.x) * 255), int(Clamp01(colour.y) * 255),
                           int(Clamp01(colour.z) * 255));
        }
    }
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QColor StarColour(Dice& dice, double brightness)
{
    // About a quarter of stars are bluish, just over half white and a fifth warm. Alpha is capped
    // at 1.
    const double t = dice.Uniform(0, 1);
    QColor c = t < 0.25 ? QColor(170, 200, 255)
                        : (t < 0.8 ? QColor(250, 248, 240) : QColor(255, 210, 160));
    c.setAlphaF(std::min(1.0, brightness));
    return c;
}

void DrawSpikes(QPainter& p, QPointF at, double length, QColor colour)
{
    QColor clear = colour;
    clear.setAlpha(0);
    for (int i = 0; i < 4; ++i) {
        // Four rays lie 90 degrees apart, all turned by π/4 * 0.2, which is 9 degrees. Each fades
        // to transparent at its end.
        const double a = i * kPi / 2 + kPi / 4 * 0.2;
        const QPointF end = at + QPointF(std::cos(a), std::sin(a)) * length;
        QLinearGradient g(at, end);
        g.setColorAt(0, colour);
        g.setColorAt(1, clear);
        p.setPen(QPen(QBrush(g), 1.2));
        p.drawLine(at, end);
    }
}

void DrawStars(QPainter& p, Dice& dice, const Noise& noise, int width, int height)
{
    p.setPen(Qt::NoPen);
    // Each of the 16,000 candidates is kept with probability 0.35 + crowd, so it is always kept
    // where crowd is 0.65 or more. Rejected candidates skip the later draws, so the noise also
    // changes how many Dice values each star uses.
    for (int i = 0; i < 16000; ++i) {
        const double x = dice.Uniform(0, width), y = dice.Uniform(0, height);
        // More faint stars where the gas is thick, as along a galaxy's band.
        const double crowd = 0.5 + 0.5 * noise.Fbm(Vec3{x / height * 1.5, y / height * 1.5, 9}, 3);
        if (dice.Uniform(0, 1) > 0.35 + crowd)
            continue;
        // Cubing biases stars towards faint: the median b is 0.5³ = 0.125. Radii run 0.45 .. 1.35.
        const double b = std::pow(dice.Uniform(0, 1), 3);
        p.setBrush(StarColour(dice, 0.25 + b * 0.9));
        const double r = 0.45 + b * 0.9;
        p.drawEllipse(QPointF(x, y), r, r);
    }
    for (int i = 0; i < 220; ++i) {
        const QPointF at(dice.Uniform(0, width), dice.Uniform(0, height));
        const QColor c = StarColour(dice, 0.9);
        Glow(p, at, dice.Uniform(4, 9), QColor(c.red(), c.green(), c.blue(), 120));
        p.setBrush(QColor(255, 255, 255, 240));
        p.drawEllipse(at, 1.2, 1.2);
    }
    for (int i = 0; i < 26; ++i) {
        const QPointF at(dice.Uniform(0, width), dice.Uniform(0, height));
        const QColor c = StarColour(dice, 1.0);
        Glow(p, at, dice.Uniform(14, 26), QColor(c.red(), c.green(), c.blue(), 150));
        DrawSpikes(p, at, dice.Uniform(18, 40), QColor(c.red(), c.green(), c.blue(), 170));
        // DrawSpikes leaves a gradient pen, so the pen is cleared before the white core is drawn.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(at, 1.8, 1.8);
    }
}

void DrawNova(QPainter& p, QPointF at)
{
    // Three nested glows, from wide and faint to small and opaque, plus long spikes build up the
    // nova's bloom.
    Glow(p, at, 260, QColor(150, 190, 255, 90));
    Glow(p, at, 90, QColor(200, 225, 255, 200));
    Glow(p, at, 30, QColor(255, 255, 255, 255));
    DrawSpikes(p, at, 230, QColor(220, 235, 255, 220));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(at, 6, 6);
}

} // namespace

QImage DrawStarField(std::uint32_t seed, int width, int height)
{
    Dice dice(seed);
    const Noise noise(dice.Raw());
    const QPointF nova(width * 0.64, height * 0.40);
    QImage image = DrawNebula(noise, width, height, nova);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Plus adds each colour to what is already there, saturating at white, so overlapping glows
    // brighten instead of hiding one another.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    DrawStars(p, dice, noise, width, height);
    DrawNova(p, nova);
    p.end();
    return image;
}
