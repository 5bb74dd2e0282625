#include "display/SkySurface.h"
#include "display/TSprite.h"
#include "support/ShownOnScreen.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QTransform>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {

constexpr QSize kSky(400, 300);

// Lets the window paint what it was asked to: a sprite shown again is
// painted one round of the event loop later.
void Settle()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

// The surface and its sprites painted whole, from nothing.
QImage PaintedWhole(SkySurface& surface)
{
    return surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A sky of noise, so that any pixel left from an earlier frame shows.
QImage NoisySky(unsigned seed)
{
    std::mt19937 random(seed);
    QImage sky(kSky, QImage::Format_RGB32);
    for (int y = 0; y < sky.height(); ++y)
        for (int x = 0; x < sky.width(); ++x)
            sky.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
    return sky;
}

// A craft-like picture: a thin body with soft edges across a transparent
// square, so its footprint is a small part of the square.
QImage Craft(int side, QColor colour)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(side * 0.05, side * 0.42, side * 0.9, side * 0.16));
    colour.setAlpha(120);
    painter.setBrush(colour);
    painter.drawRect(QRectF(side * 0.4, side * 0.1, side * 0.08, side * 0.8));
    return picture;
}

struct SkyWithSprites {
    SkySurface surface;
    std::vector<std::unique_ptr<TSprite>> sprites;

    SkyWithSprites()
    {
        surface.resize(kSky);
        surface.SetBackdrop(NoisySky(7));
        const QColor colours[] = {QColor(255, 255, 255), QColor(255, 128, 0), QColor(0, 200, 255)};
        for (int i = 0; i < 3; ++i) {
            const int side = 64 + 40 * i;
            sprites.push_back(std::make_unique<TSprite>(&surface, nullptr, 0, 0, side, side));
            sprites.back()->SetPict(Craft(side, colours[i]));
            sprites.back()->move(40 * i, 30 * i);
            sprites.back()->show();
        }
        surface.show();
        Settle();
    }
};

// Frames of sprites moving (by little and by far), overlapping, hiding,
// changing pictures and trading places, with trajectories drawn between:
// after each frame the window shows what painting everything anew shows.
TEST(SpriteRepaint, EveryFrameShowsWhatAWholeRepaintShows)
{
    SkyWithSprites sky;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> small(-12, 12);
    std::uniform_int_distribution<int> far(-100, 400);
    std::uniform_int_distribution<int> choice(0, 99);
    for (int frame = 0; frame < 120; ++frame) {
        for (auto& sprite : sky.sprites) {
            const int what = choice(random);
            if (what < 60)
                sprite->move(sprite->pos() + QPoint(small(random), small(random)));
            else if (what < 70)
                sprite->move(far(random), far(random));
            else if (what < 76)
                sprite->setVisible(!sprite->isVisible());
            else if (what < 82)
                sprite->SetPict(Craft(sprite->width(), QColor::fromHsv(choice(random) * 3, 255, 255)));
            else if (what < 86 && sprite->isVisible())
                sprite->raise(); // the program raises a sprite as it shows it
        }
        if (frame % 3 == 0) {
            const QRect segment(choice(random) * 4, choice(random) * 3, 6, 6);
            sky.surface.Backdrop().setPixelColor(segment.center(), QColor(255, 0, 255));
            sky.surface.RepaintRect(segment);
        }
        Settle();
        ASSERT_EQ(ShownOnScreen(sky.surface), PaintedWhole(sky.surface)) << "frame " << frame;
    }
}

// A sprite that hides, goes, takes another picture or another size while a
// larger one moves across it in the same frame: its square lies inside the
// larger one's, its picture in the larger one's transparent part.
TEST(SpriteRepaint, ChangesUnderAMovingSpriteShow)
{
    struct Case {
        const char* what;
        void (*change)(std::unique_ptr<TSprite>&);
    };
    const Case cases[] = {
        {"hidden", [](std::unique_ptr<TSprite>& s) { s->hide(); }},
        {"deleted", [](std::unique_ptr<TSprite>& s) { s.reset(); }},
        {"new picture", [](std::unique_ptr<TSprite>& s) { s->SetPict(Craft(s->width(), Qt::yellow).transformed(QTransform().rotate(90))); }},
        {"new size", [](std::unique_ptr<TSprite>& s) { s->resize(s->size() / 2); }},
    };
    for (const Case& c : cases) {
        SkyWithSprites sky;
        TSprite& small = *sky.sprites[0];
        TSprite& large = *sky.sprites[2];
        small.move(64, 136);
        large.move(60, 60);
        large.raise();
        Settle();
        c.change(sky.sprites[0]);
        large.move(64, 62);
        Settle();
        EXPECT_EQ(ShownOnScreen(sky.surface), PaintedWhole(sky.surface)) << c.what;
    }
}

// The pixels of region that still hold marker after surface painted region
// into a picture filled with marker.
int MarkerLeft(SkySurface& surface, const QRegion& region, QColor marker)
{
    QImage device(surface.size(), QImage::Format_RGB32);
    device.fill(marker);
    // render() puts the region's top left corner at the offset given.
    surface.render(&device, region.boundingRect().topLeft(), region, {});
    int left = 0;
    for (const QRect& r : region.intersected(surface.rect()))
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                left += device.pixelColor(x, y) == marker ? 1 : 0;
    return left;
}

// Whatever asked for it (a moved craft over the transparent part of its
// square, a drawn change, the window system, a backdrop smaller than the
// surface), a paint covers every pixel of its region: a window system may
// hand over a buffer that no longer holds what was shown there.
TEST(SpriteRepaint, APaintCoversEveryPixelOfItsRegion)
{
    const QColor marker(1, 254, 3);
    struct Case {
        const char* what;
        QRegion (*prepare)(SkyWithSprites&);
    };
    const Case cases[] = {
        {"moved craft", [](SkyWithSprites& sky) {
             TSprite& craft = *sky.sprites.back();
             const QRect before = craft.geometry();
             craft.move(craft.pos() + QPoint(2, 1));
             return QRegion(before) + craft.geometry();
         }},
        {"drawn change", [](SkyWithSprites& sky) {
             const QRegion changed = QRegion(5, 5, 30, 20) + QRect(300, 200, 40, 40);
             sky.surface.RepaintRegion(changed);
             return changed;
         }},
        {"whole surface", [](SkyWithSprites& sky) { return QRegion(sky.surface.rect()); }},
        {"beyond the backdrop", [](SkyWithSprites& sky) {
             sky.surface.resize(kSky + QSize(50, 40));
             return QRegion(sky.surface.rect());
         }},
    };
    for (const Case& c : cases) {
        SkyWithSprites sky;
        const QRegion region = c.prepare(sky);
        EXPECT_EQ(MarkerLeft(sky.surface, region, marker), 0) << c.what;
    }
}

} // namespace
