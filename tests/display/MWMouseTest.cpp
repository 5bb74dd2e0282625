/*
 * Checks how the main window and its body sprites answer the mouse. Win_MouseDown picks the body
 * under the pointer and starts a drag, Win_MouseDrag moves the picked body by the pointer's
 * movement since the press, and Win_MouseUp ends the drag. It also covers the mouse position shown
 * in the time window during a run, and Win_Activate showing hidden sprites. A sprite's own press
 * drags the sprite in the introduction (Mode 0) and asks for the body editor in a run (Mode 1).
 * Every test starts with the two overlapping 40-pixel bodies made in SetUp.
 */
#include "MWFixture.h"

#include "display/BundlePictures.h"
#include "display/CompteurWin.h"

#include <QLabel>

#include <limits>

namespace {

class MWMouse : public MWFixture {
protected:
    void SetUp() override
    {
        MWFixture::SetUp();
        // Two bodies of side 40 at (100, 100) and (120, 100): they overlap.
        mw->NewPlanet(0, Jupiter_256x256(), 40, TColor());
        mw->NewPlanet(1, Earth_256x256(), 40, TColor());
        mw->Planet[0].Pos.Set(100, 100);
        mw->Planet[1].Pos.Set(120, 100);
        // Each sprite is centred on its body: body 0's top-left corner lands at (80, 80) and body
        // 1's at (100, 80).
        mw->PlaceSprites();
    }
};

TEST_F(MWMouse, PressOnOverlappingBodiesTakesTheLowestIndex)
{
    // (110, 100) lies in both bodies; the search keeps body 0.
    EXPECT_TRUE(mw->Win_MouseDown(110, 100));
    EXPECT_TRUE(mw->DragIsOn);
    EXPECT_EQ(mw->SelectedPlanet, 0);
    // The press point is kept as the origin for measuring the drag.
    EXPECT_EQ(mw->StartDragX, 110);
    EXPECT_EQ(mw->StartDragY, 100);
}

TEST_F(MWMouse, EdgesOfTheSpriteAreStrict)
{
    // Body 0 spans 80 .. 119 across and down, body 1 100 .. 139 across.
    EXPECT_FALSE(mw->Win_MouseDown(80, 100));
    EXPECT_FALSE(mw->Win_MouseDown(100, 80));
    // The left and top edge pixels are not hits, yet 139, the last column of body 1, is.
    EXPECT_TRUE(mw->Win_MouseDown(81, 81));
    EXPECT_EQ(mw->SelectedPlanet, 0);
    EXPECT_TRUE(mw->Win_MouseDown(139, 119));
    EXPECT_EQ(mw->SelectedPlanet, 1);
}

TEST_F(MWMouse, PressOnNothingDeclines)
{
    EXPECT_TRUE(mw->Win_MouseDown(100, 100));
    // A press that misses every body returns false and ends the drag started by the press before
    // it.
    EXPECT_FALSE(mw->Win_MouseDown(500, 500));
    EXPECT_FALSE(mw->DragIsOn);
}

TEST_F(MWMouse, DragMovesTheBodyByTheMouseMovement)
{
    // Body 0 spans 80 .. 119 across, body 1 100 .. 139: only body 1 is hit.
    ASSERT_TRUE(mw->Win_MouseDown(125, 100));
    EXPECT_EQ(mw->SelectedPlanet, 1);
    mw->Win_MouseDrag(135, 90);
    mw->Win_MouseDrag(175, 95);
    // The pointer moved (50, -5) from the press, so 120 + 50 = 170 and 100 - 5 = 95; the sprite
    // follows at 170 - 20 = 150, 95 - 20 = 75.
    EXPECT_EQ(mw->Planet[1].Pos, TPt(170, 95));
    EXPECT_EQ(mw->Planet[1].PixShape->pos(), QPoint(150, 75));
    EXPECT_EQ(mw->Planet[0].Pos, TPt(100, 100));
    // Dragging leaves the start of the next trajectory segment where it was.
    EXPECT_EQ(mw->Planet[1].LastPos, TPt(0, 0));
    mw->Win_MouseUp(175, 95);
    EXPECT_FALSE(mw->DragIsOn);
    // Once the button is up, drags are ignored.
    mw->Win_MouseDrag(300, 300);
    EXPECT_EQ(mw->Planet[1].Pos, TPt(170, 95));
}

TEST_F(MWMouse, DragOfABodyFarAwaySaturates)
{
    ASSERT_TRUE(mw->Win_MouseDown(125, 100));
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // Adding the drag's (10, -10) would overflow 32 bits; the result stops at the limits instead
    // of wrapping.
    mw->Planet[1].Pos.Set(kMax - 2, kMin + 2);
    mw->Win_MouseDrag(135, 90);
    EXPECT_EQ(mw->Planet[1].Pos, TPt(kMax, kMin));
}

TEST_F(MWMouse, MousePositionIsShownInARunWithAScale)
{
    radud().Langage = 0;
    radud().SetLangage();
    // The C locale writes the numbers with a decimal point.
    QLocale::setDefault(QLocale::c());
    QLabel* label = CompteurWin::instance().STMousePos();
    label->setText("unchanged");
    CompteurWin::instance().show();
    // In the introduction the label is never written.
    mw->Run.Mode = 0;
    mw->Win_MouseMove(400, 300);
    EXPECT_EQ(label->text(), "unchanged");

    mw->Run.Mode = 1;
    mw->Win_MouseMove(400, 300);
    EXPECT_EQ(label->text(), "unchanged"); // no scale yet

    // 100 pixels per AU, origin at (400, 300), y upwards.
    TEchelle scale;
    scale.alpha.Set(100.0, -100.0);
    scale.beta.Set(400.0, 300.0);
    mw->Echelle = scale;
    // x = (550 - 400) / 100 = 1.5 and y = (200 - 300) / -100 = 1.0.
    mw->Win_MouseMove(550, 200);
    EXPECT_EQ(label->text(), "Mouse position x = +1.50 y = +1.00 AU");

    CompteurWin::instance().hide();
    // With the time window hidden, the label keeps its last text.
    mw->Win_MouseMove(400, 300);
    EXPECT_EQ(label->text(), "Mouse position x = +1.50 y = +1.00 AU");
    QLocale::setDefault(QLocale::system());
}

TEST_F(MWMouse, ActivationShowsHiddenSpritesOnlyWhenTheFirstIsHidden)
{
    mw->Planet[0].PixShape->show();
    radud().PlanetsAreHiden = true;
    // Body 0's sprite is shown, so activation does nothing even with the hidden flag set, and body
    // 1 stays hidden.
    mw->Win_Activate();
    EXPECT_TRUE(mw->Planet[1].PixShape->isHidden());
    EXPECT_TRUE(radud().PlanetsAreHiden);

    mw->Planet[0].PixShape->hide();
    // With body 0 hidden, activation shows every sprite and clears the flag.
    mw->Win_Activate();
    EXPECT_FALSE(mw->Planet[0].PixShape->isHidden());
    EXPECT_FALSE(mw->Planet[1].PixShape->isHidden());
    EXPECT_FALSE(radud().PlanetsAreHiden);
}

TEST_F(MWMouse, SpritePressDragsInTheIntroduction)
{
    mw->Run.Mode = 0;
    TSprite* sprite = mw->Planet[1].PixShape.get();
    const QPoint start(sprite->Left(), sprite->Top());
    EXPECT_TRUE(sprite->Event_MouseDown(5, 6));
    EXPECT_TRUE(sprite->DragIsOn);
    // The drag start is kept in the frame of the sprite's Left(), not in the sprite's own
    // coordinates.
    EXPECT_EQ(sprite->StartDragX, start.x() + 5);
    // Pointer moved by (30, -10), measured from where the sprite stood.
    sprite->Event_MouseDragged(35, -4);
    EXPECT_EQ(QPoint(sprite->Left(), sprite->Top()), start + QPoint(30, -10));
    sprite->Event_MouseDragged(45, 1);
    EXPECT_EQ(QPoint(sprite->Left(), sprite->Top()), start + QPoint(40, -5));
    // Moving the sprite by hand leaves the body's position alone.
    EXPECT_EQ(mw->Planet[1].Pos, TPt(120, 100));
}

TEST_F(MWMouse, SpritePressInARunAsksForTheEditor)
{
    mw->Run.Mode = 1;
    int asked = -1;
    QObject::connect(mw.get(), &MW::bodyEditRequested, [&](int index) { asked = index; });
    TSprite* sprite = mw->Planet[1].PixShape.get();
    // In a run a press emits bodyEditRequested with the body's index and declines, so no drag
    // starts and later drags are refused.
    EXPECT_FALSE(sprite->Event_MouseDown(5, 5));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(sprite->DragIsOn);
    EXPECT_FALSE(sprite->Event_MouseDragged(50, 50));
}

} // namespace
