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

// Where a moved craft's square holds nothing of its picture, before or
// after, the sky is not copied again: a change there that nobody reported
// stays unseen, while under the picture the sky is painted afresh.
TEST(SpriteRepaint, MovedSpriteRepaintsTheSkyOnlyUnderItsPicture)
{
    SkyWithSprites sky;
    TSprite& craft = *sky.sprites.back();
    for (auto& other : sky.sprites)
        if (other.get() != &craft)
            other->hide();
    Settle();
    const QPoint emptyCorner = craft.pos() + QPoint(4, 4);
    const QPoint underTranslucentMast = craft.pos() + QPoint(64, 30);
    sky.surface.Backdrop().setPixelColor(emptyCorner, Qt::red);
    sky.surface.Backdrop().setPixelColor(underTranslucentMast, Qt::green);
    craft.move(craft.pos() + QPoint(2, 0));
    Settle();

    const QImage shown = ShownOnScreen(sky.surface);
    const QImage whole = PaintedWhole(sky.surface);
    EXPECT_EQ(whole.pixelColor(emptyCorner), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(emptyCorner), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(underTranslucentMast), whole.pixelColor(underTranslucentMast));

    // A repaint asked for by anyone else paints everything it covers.
    sky.surface.update();
    Settle();
    EXPECT_EQ(ShownOnScreen(sky.surface).pixelColor(emptyCorner), QColor(Qt::red));
}

} // namespace
