/*
 * Builds the application icon at 512 by 512 and then shrinks it to 128 by 128. It paints a radial
 * sky and 140 seeded stars, then three tilted orbit ellipses, then the three body pictures the
 * caller has already rendered. A given seed always places the same stars.
 */
#include "Canvas.h"
#include "Dice.h"
#include "Pictures.h"

#include <QRadialGradient>

QImage DrawIcon(std::uint32_t seed, const QImage& giant, const QImage& planet, const QImage& moon)
{
    Dice dice(seed);
    constexpr int kWork = 512;
    QImage image(kWork, kWork, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    QRadialGradient sky(QPointF(200, 180), 520);
    sky.setColorAt(0, QColor(28, 34, 78));
    sky.setColorAt(0.55, QColor(10, 12, 36));
    sky.setColorAt(1, QColor(2, 3, 10));
    p.fillRect(image.rect(), sky);

    p.setPen(Qt::NoPen);
    for (int i = 0; i < 140; ++i) {
        // One brightness value b in 0.2 .. 1 sets both alpha and radius: b = 0.2 gives r = 0.8 +
        // 1.6 * 0.04 = 0.864, and b = 1 gives r = 2.4.
        const double b = dice.Uniform(0.2, 1.0);
        p.setBrush(QColor(230, 236, 255, int(255 * b)));
        const double r = 0.8 + 1.6 * b * b;
        p.drawEllipse(QPointF(dice.Uniform(0, kWork), dice.Uniform(0, kWork)), r, r);
    }

    // Three crossing orbits, one per body.
    const QColor orbits[] = {QColor(255, 196, 120, 200), QColor(110, 200, 255, 200),
                             QColor(220, 220, 230, 190)};
    const double tilts[] = {-24, 32, 78};
    const QSizeF radii[] = {{200, 96}, {186, 118}, {150, 70}};
    for (int i = 0; i < 3; ++i) {
        // save and restore keep each orbit's translate and rotate from adding to the next one's.
        p.save();
        p.translate(256, 262);
        p.rotate(tilts[i]);
        p.setPen(QPen(orbits[i], 5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), radii[i].width(), radii[i].height());
        p.restore();
    }

    p.drawImage(QRectF(150, 160, 200, 200), giant);
    p.drawImage(QRectF(356, 82, 118, 118), planet);
    p.drawImage(QRectF(62, 338, 84, 84), moon);
    p.end();
    // The fourfold smooth reduction softens the 5-unit orbit pens and the star dots into the small
    // icon.
    return image.scaled(128, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
