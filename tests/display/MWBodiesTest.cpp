/*
 * Checks how the main window builds, resizes, places and draws its bodies. InitPlanetPictures
 * makes one picture, sprite and trajectory style per body from the radii, and ResizePlanet swaps a
 * body's sprite for a new one. PlaceSprites and Event_Moved centre each sprite on its position,
 * and DrawTrajectoriesOnBackDrop paints the segment from LastPos to Pos. Each test starts from
 * MWFixture's shown 800 x 600 window. Replaced sprites go by deferred deletion, so tests flush
 * posted deletes before checking that a QPointer to the old sprite went null.
 */
#include "MWFixture.h"

#include "display/BundlePictures.h"

#include <QPointer>

namespace {

using MWBodies = MWFixture;

TEST_F(MWBodies, RunBodiesTakeTheirSizesAndColours)
{
    dataPlanets().Radius = {0.6, 0.8, 1.0};
    mw->Run.NbrPlanets = 3;
    // Set beforehand so the test can show that InitPlanetPictures clears the flag, even though the
    // new sprites start hidden.
    radud().PlanetsAreHiden = true;
    mw->InitPlanetPictures(1.0);
    ASSERT_EQ(mw->Planet.size(), 3u);
    // The sides match 64 pixels times the radius with the fraction dropped: 0.6 gives 38.4, so 38;
    // 0.8 gives 51.2, so 51; 1.0 gives 64.
    const int sizes[] = {38, 51, 64};
    const QColor colours[] = {QColor(255, 0, 255), QColor(255, 255, 0), QColor(0, 255, 255)};
    for (int i = 0; i < 3; ++i) {
        const TPlanet& b = mw->Planet[static_cast<std::size_t>(i)];
        EXPECT_EQ(b.Size, sizes[i]);
        EXPECT_EQ(b.Pict.size(), QSize(sizes[i], sizes[i]));
        EXPECT_EQ(b.Traj.AColor, colours[i]);
        EXPECT_TRUE(b.Traj.Visible);
        EXPECT_EQ(b.Traj.PenSize, 1);
        ASSERT_TRUE(b.PixShape);
        EXPECT_EQ(b.PixShape->Index, i);
        EXPECT_TRUE(b.PixShape->KeepCDG);
        EXPECT_TRUE(b.PixShape->KeepQMV);
        EXPECT_EQ(b.PixShape->size(), QSize(sizes[i], sizes[i]));
        EXPECT_TRUE(b.PixShape->isHidden());
        EXPECT_EQ(b.Pos, TPt(0, 0));
        // The picture's corners stay transparent.
        EXPECT_EQ(qAlpha(b.Pict.pixel(0, 0)), 0);
    }
    EXPECT_FALSE(radud().PlanetsAreHiden);
    // Each body has its own trajectory style: changing body 0's pen leaves body 1 at 1.
    mw->Planet[0].Traj.PenSize = 5;
    EXPECT_EQ(mw->Planet[1].Traj.PenSize, 1);
}

TEST_F(MWBodies, ScreenFactorAndZoomScaleTheBodies)
{
    App::instance().ScreenFactor = 0.5;
    mw->Run.NbrPlanets = 3;
    mw->InitPlanetPictures(3.0);
    // 64 × radius 1 × screen factor 0.5 × zoom 3 = 96.
    EXPECT_EQ(mw->Planet[0].Size, 96);
    // Puts the shared application setting back.
    App::instance().ScreenFactor = 1.0;
}

TEST_F(MWBodies, SizeOfTheSourceWidthSharesTheBundlePicture)
{
    dataPlanets().Radius = {4.0, 1.0, 1.0};
    mw->Run.NbrPlanets = 3;
    mw->InitPlanetPictures(1.0);
    // Radius 4 gives 4 × 64 = 256, the bundle picture's own side, so no scaled copy is made and
    // the pixel data stays shared with the bundle image.
    EXPECT_EQ(mw->Planet[0].Pict.constBits(), Jupiter_256x256().constBits());
}

TEST_F(MWBodies, RunSetUpDropsTheIntroductionsFourthBody)
{
    mw->Run.NbrPlanets = 4;
    for (int i = 0; i < 4; ++i)
        mw->NewPlanet(i, Moon_256x256(), 20, TColor());
    QPointer<TSprite> fourth = mw->Planet[3].PixShape.get();
    mw->Run.NbrPlanets = 3;
    mw->InitPlanetPictures(1.0);
    EXPECT_EQ(mw->Planet.size(), 3u);
    // The dropped sprite is deleted later, so posted deletes must run before the QPointer can go
    // null.
    flushDeletes();
    EXPECT_TRUE(fourth.isNull());
}

TEST_F(MWBodies, ResizeKeepsTheStateAndShowsANewSprite)
{
    mw->Run.NbrPlanets = 3;
    mw->InitPlanetPictures(1.0);
    TPlanet& b = mw->Planet[1];
    b.Pos.Set(100, 120);
    b.LastPos.Set(90, 110);
    b.PPos.Set(0.5, -0.5);
    b.Traj.PenSize = 3;
    QPointer<TSprite> old = b.PixShape.get();
    // Resizing remakes the picture and the sprite but keeps the position, last position, PPos and
    // pen.
    mw->ResizePlanet(1, 30);
    EXPECT_EQ(b.Size, 30);
    EXPECT_EQ(b.Pict.size(), QSize(30, 30));
    EXPECT_EQ(b.Pos, TPt(100, 120));
    EXPECT_EQ(b.LastPos, TPt(90, 110));
    EXPECT_EQ(b.PPos, TPtDbl(0.5, -0.5));
    EXPECT_EQ(b.Traj.PenSize, 3);
    ASSERT_TRUE(b.PixShape);
    EXPECT_NE(b.PixShape.get(), old.data());
    EXPECT_EQ(b.PixShape->Index, 1);
    EXPECT_FALSE(b.PixShape->isHidden());
    // The new sprite stands at (0, 0) until the sprites are placed again.
    EXPECT_EQ(b.PixShape->Left(), 0);
    EXPECT_EQ(b.PixShape->Top(), 0);
    flushDeletes();
    EXPECT_TRUE(old.isNull());
}

TEST_F(MWBodies, SpriteIsPlacedCentredOnItsPosition)
{
    mw->NewPlanet(0, Jupiter_256x256(), 64, TColor());
    mw->NewPlanet(1, Earth_256x256(), 63, TColor());
    mw->Planet[0].Pos.Set(400, 300);
    mw->Planet[1].Pos.Set(400, 300);
    mw->PlaceSprites();
    // Left() and Top() are offset by the window's own Left() and Top(), while pos() is within the
    // window: 400 - 64 / 2 = 368 and 300 - 32 = 268.
    EXPECT_EQ(mw->Planet[0].PixShape->Left(), mw->Left() + 368);
    EXPECT_EQ(mw->Planet[0].PixShape->Top(), mw->Top() + 268);
    EXPECT_EQ(mw->Planet[0].PixShape->pos(), QPoint(368, 268));
    // 400 - 31.5 = 368.5 goes to 369 by the one pixel rule.
    EXPECT_EQ(mw->Planet[1].PixShape->pos(), QPoint(369, 269));
}

TEST_F(MWBodies, WindowMoveReplacesSpritesAndMovesTheSegmentStart)
{
    mw->NewPlanet(0, Jupiter_256x256(), 64, TColor());
    mw->Planet[0].Pos.Set(200, 150);
    mw->Planet[0].LastPos.Set(1, 1);
    // Moving the window places the sprite anew at 200 - 32 = 168, 150 - 32 = 118, and sets LastPos
    // to Pos, so the next trajectory segment starts where the body is now rather than at (1, 1).
    mw->Event_Moved();
    EXPECT_EQ(mw->Planet[0].PixShape->pos(), QPoint(168, 118));
    EXPECT_EQ(mw->Planet[0].LastPos, TPt(200, 150));
}

TEST_F(MWBodies, TrajectoryIsDrawnIntoTheBackdropInTheStyleColour)
{
    mw->SetSkyPicture();
    TColor style;
    style.Set(QColor(255, 0, 255), true, 1);
    mw->NewPlanet(0, Jupiter_256x256(), 64, style);
    mw->Planet[0].LastPos.Set(100, 100);
    mw->Planet[0].Pos.Set(200, 100);
    // The segment runs from (100, 100) to (200, 100), so its middle pixel (150, 100) takes the
    // style's colour.
    mw->DrawTrajectoriesOnBackDrop();
    EXPECT_EQ(QColor(mw->Win()->Backdrop().pixel(150, 100)), QColor(255, 0, 255));
    // Drawing changes no body.
    EXPECT_EQ(mw->Planet[0].LastPos, TPt(100, 100));
    // The clean copy is untouched.
    EXPECT_NE(QColor(mw->SavedBackdrop.pixel(150, 100)), QColor(255, 0, 255));
}

} // namespace
