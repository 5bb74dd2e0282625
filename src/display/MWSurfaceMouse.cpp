/*
 * Lets the user drag a body's sprite with the mouse, shows the sky coordinates under the pointer
 * during a run, and shows hidden sprites again when the window is activated. Win_MouseDown picks
 * the body and records the start point, Win_MouseDrag moves it by each step of the pointer, and
 * Win_MouseUp ends the drag.
 */
#include "display/MW.h"

#include "display/CompteurWin.h"
#include "geometry/RealToInt.h"
#include "i18n/RadudBasic.h"

bool MW::Win_MouseDown(std::int32_t x, std::int32_t y)
{
    // Sprite edges are compared in the coordinates of Left and Top, so the click is shifted into
    // them.
    const std::int64_t xs = static_cast<std::int64_t>(x) + Left();
    const std::int64_t ys = static_cast<std::int64_t>(y) + Top();
    for (std::size_t i = 0; i < Planet.size(); ++i) {
        const TPlanet& body = Planet[i];
        if (body.PixShape) {
            const std::int64_t l = body.PixShape->Left();
            const std::int64_t t = body.PixShape->Top();
            const std::int64_t s = body.Size;
            // The test is strict, so a click on a sprite's border misses it; the first body in
            // index order wins.
            if (l < xs && xs < l + s && t < ys && ys < t + s) {
                DragIsOn = true;
                StartDragX = x;
                StartDragY = y;
                SelectedPlanet = static_cast<std::int32_t>(i);
                return DragIsOn;
            }
        }
        DragIsOn = false;
    }
    return DragIsOn;
}

void MW::Win_MouseDrag(std::int32_t x, std::int32_t y)
{
    if (!DragIsOn || SelectedPlanet < 0 || SelectedPlanet >= static_cast<std::int32_t>(Planet.size()))
        return;
    TPt& pos = Planet[static_cast<std::size_t>(SelectedPlanet)].Pos;
    // The move is the step since the last event, not since the press, because StartDrag is updated
    // below.
    pos.Set(SaturatedInt32(std::int64_t{pos.x} + x - StartDragX),
            SaturatedInt32(std::int64_t{pos.y} + y - StartDragY));
    StartDragX = x;
    StartDragY = y;
    PlaceSprites();
}

void MW::Win_MouseUp(std::int32_t, std::int32_t)
{
    DragIsOn = false;
}

void MW::Win_MouseMove(std::int32_t x, std::int32_t y)
{
    if (!CompteurWin::instance().isVisible() || Run.Mode != 1 || !Echelle)
        return;
    // Changes pixels back to astronomical units through the run's scale.
    const TPtDbl w = TPt(x, y).InvScale(*Echelle);
    CompteurWin::instance().Lines().ShowMousePosition(w.xx, w.yy);
}

void MW::Win_Activate()
{
    if (Planet.empty())
        return;
    const TSprite* first = Planet.front().PixShape.get();
    // Only the first sprite's state is tested: if it is shown, all are taken as shown.
    if (first && !first->isHidden())
        return;
    for (TPlanet& body : Planet)
        if (body.PixShape)
            body.PixShape->setVisible(true);
    radud().PlanetsAreHiden = false;
}
