/*
 * Builds the bodies of a run and shows them on the drawing surface: each body's picture at its
 * size, its sprite, its trajectory style, the trajectories drawn onto the backdrop, and each
 * sprite placed over its body's position. Any change of size rebuilds the body's sprite, and
 * MixedPict is kept in step with Planet. PlaceSprite moves a sprite at once, while during a run
 * HoldSpritePlaces and HoldTrajectoriesOnBackDrop only hold their changes, so that ShowHeldStep
 * later shows sprite places, trajectory pixels and time window lines together.
 */
#include "display/MW.h"

#include "display/BodyPicture.h"
#include "display/BundlePictures.h"
#include "display/SpritePlacement.h"
#include "display/TrajectoryDrawing.h"
#include "engine/DataPlanets.h"
#include "geometry/RealToInt.h"
#include "i18n/RadudBasic.h"

namespace {

// The run's bodies: Jupiter magenta, Earth yellow, Moon cyan.
const std::array<QColor, 3> kRunColours = {QColor(0xFF, 0x00, 0xFF), QColor(0xFF, 0xFF, 0x00),
                                           QColor(0x00, 0xFF, 0xFF)};

} // namespace

// The sprite is made at the body's square size at the surface's corner and carries the body's
// index, which SpriteEditRequested passes on when it is pressed.
TSprite* MW::MakeSprite(std::int32_t i, const TPlanet& body)
{
    auto* sprite = new TSprite(m_win, this, 0, 0, body.Size, body.Size);
    sprite->Index = i;
    sprite->KeepCDG = true;
    sprite->KeepQMV = true;
    sprite->SetPict(body.Pict);
    return sprite;
}

// A negative index is ignored; otherwise both vectors grow to hold i, so i = 2 on empty vectors
// gives three records, the first two default.
void MW::NewPlanet(std::int32_t i, const QImage& picture, std::int32_t size, const TColor& style)
{
    if (i < 0)
        return;
    const auto index = static_cast<std::size_t>(i);
    if (Planet.size() <= index)
        Planet.resize(index + 1);
    if (MixedPict.size() <= index)
        MixedPict.resize(index + 1);
    TPlanet& body = Planet[index];
    // The record starts over, so a body made again loses its position and its trajectory.
    body = TPlanet{};
    body.Size = ClampBodySize(size);
    body.Pict = MakeBodyPicture(picture, body.Size);
    body.PixShape.reset(MakeSprite(i, body));
    body.Traj.Set(style);
    MixedPict[index] = body.Pict;
}

void MW::InitPlanetPictures(double zoom)
{
    TColor style;
    // A negative body count gives no records, and the loop then always makes bodies 0 to 2, so
    // Planet ends with at least three.
    Planet.resize(static_cast<std::size_t>(std::max(Run.NbrPlanets, 0)));
    MixedPict.resize(Planet.size());
    PictPlanet = {Jupiter_256x256(), Earth_256x256(), Moon_256x256()};
    const double factor = Settings().ScreenFactor;
    for (std::int32_t i = 0; i < 3; ++i) {
        style.Set(kRunColours[static_cast<std::size_t>(i)], true, 1);
        const std::int32_t size = BodySizeFor(factor, zoom, dataPlanets().Radius[static_cast<std::size_t>(i)]);
        NewPlanet(i, PictPlanet[static_cast<std::size_t>(i)], size, style);
    }
    radud().PlanetsAreHiden = false;
}

void MW::ResizePlanet(std::int32_t i, std::int32_t size)
{
    // The index must name both a full-size picture (only three are kept) and a body; anything else
    // changes nothing.
    if (i < 0 || i >= static_cast<std::int32_t>(PictPlanet.size()) || i >= static_cast<std::int32_t>(Planet.size()))
        return;
    const auto index = static_cast<std::size_t>(i);
    TPlanet& body = Planet[index];
    body.Size = ClampBodySize(size);
    body.Pict = MakeBodyPicture(PictPlanet[index], body.Size);
    body.PixShape.reset(MakeSprite(i, body));
    if (MixedPict.size() > index)
        MixedPict[index] = body.Pict;
    body.PixShape->UpdateShow();
}

void MW::DrawTrajectoriesOnBackDrop()
{
    // Only the region the new trajectory segments changed is repainted, and at once.
    m_win->RepaintRegion(DrawTrajectories(m_win->Backdrop(), Planet));
}

void MW::HoldTrajectoriesOnBackDrop()
{
    // Clearing keeps the storage; the held rectangles are repainted only when ShowHeldStep calls
    // RepaintHeld.
    m_stepChanges.clear();
    DrawTrajectories(m_win->Backdrop(), Planet, m_stepChanges);
    for (const QRect& r : m_stepChanges)
        m_win->HoldRepaint(r);
}

TPlanet* MW::BodyWithSprite(std::int32_t i)
{
    if (i < 0 || i >= static_cast<std::int32_t>(Planet.size()))
        return nullptr;
    TPlanet& body = Planet[static_cast<std::size_t>(i)];
    return body.PixShape ? &body : nullptr;
}

void MW::PlaceSprite(std::int32_t i)
{
    TPlanet* body = BodyWithSprite(i);
    if (!body)
        return;
    const QPoint origin = m_win->mapToGlobal(QPoint(0, 0));
    const QPoint corner = SpriteCornerFor(body->Pos, body->Size, origin.x(), origin.y());
    // Most steps of a run move a body by less than a pixel; moving the
    // sprite to where it stands would still mark its square for repainting.
    // The corner saturates far outside the sky, so the place on the surface
    // is worked out in 64 bits.
    const QPoint onSurface(SaturatedInt32(std::int64_t{corner.x()} - origin.x()),
                           SaturatedInt32(std::int64_t{corner.y()} - origin.y()));
    if (body->PixShape->pos() != onSurface)
        body->PixShape->SetLeftTop(corner.x(), corner.y());
}

void MW::HoldSpritePlaces(std::size_t count)
{
    const QPoint origin = m_win->mapToGlobal(QPoint(0, 0));
    // Stops at the smaller of count and Planet's size; bodies without a sprite keep their place.
    for (std::size_t i = 0; i < count && i < Planet.size(); ++i) {
        const TPlanet& body = Planet[i];
        if (!body.PixShape)
            continue;
        const QPoint corner = SpriteCornerFor(body.Pos, body.Size, origin.x(), origin.y());
        body.PixShape->HoldLeftTop(corner.x(), corner.y(), origin);
    }
}

void MW::ShowHeldStep()
{
    // The time window lines are written before the held trajectory pixels and sprite places are
    // shown.
    m_timeTexts.Write(RunCounter);
    m_win->RepaintHeld();
    for (TPlanet& body : Planet) {
        if (body.PixShape)
            body.PixShape->ShowHeldPlace();
    }
}

void MW::PlaceSprites()
{
    for (std::size_t i = 0; i < Planet.size(); ++i)
        PlaceSprite(static_cast<std::int32_t>(i));
}

TSprite* MW::SpriteOfBody(std::int32_t index) const
{
    // Null for an index out of range, or for a body that has no sprite.
    if (index < 0 || index >= static_cast<std::int32_t>(Planet.size()))
        return nullptr;
    return Planet[static_cast<std::size_t>(index)].PixShape.get();
}

void MW::SpriteEditRequested(std::int32_t index)
{
    emit bodyEditRequested(index);
}
