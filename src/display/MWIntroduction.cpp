#include "display/MW.h"

#include "display/BundlePictures.h"
#include "display/CompteurWin.h"
#include "display/FramePacedCall.h"
#include "geometry/RealToInt.h"
#include "i18n/RadudBasic.h"

#include <QRandomGenerator>

#include <cmath>

namespace {

constexpr std::size_t kSpacecraft = 3;
constexpr double kPi = 3.14159265;

struct Spacecraft {
    const QImage& picture;
    std::int32_t side;
};

// The chosen spacecraft and its side: as wide as its picture, twice or one
// and a half times as wide, by the screen factor. A choice outside 0 to 3
// (a hand-edited preferences file) takes the first.
Spacecraft ChosenSpacecraft(std::int32_t choice, double screenFactor)
{
    switch (choice) {
    case 1: {
        const QImage& picture = Cruiser_256x256();
        return {picture, RealToInt32(static_cast<double>(2 * picture.width()) * screenFactor)};
    }
    case 2: {
        const QImage& picture = Navette_Hor_256x256();
        return {picture, RealToInt32(static_cast<double>(2 * picture.width()) * screenFactor)};
    }
    case 3: {
        const QImage& picture = SpaceShipI_256x256();
        return {picture, RealToInt32(1.5 * picture.width() * screenFactor)};
    }
    default: {
        const QImage& picture = OrbitalStation_256x256();
        return {picture, RealToInt32(picture.width() * screenFactor)};
    }
    }
}

} // namespace

void MW::InitIndroduction()
{
    // A step still in flight from the previous run sees the counter change and belongs to that
    // run.
    ++RunCounter;
    TColor style;
    Run.Mode = 0;
    CompteurWin::instance().hide();
    emit runMenusShown(false);
    radud().CalculConditionsHaveChanged = false;
    emit menusNeedUpdate();

    Run.NbrPlanets = 4;
    Planet.resize(static_cast<std::size_t>(Run.NbrPlanets));
    MixedPict.resize(Planet.size());
    const AppSettings& app = Settings();
    const double factor = app.ScreenFactor;
    style.Set(app.Color1, app.PenVis1, app.PenSize1);
    NewPlanet(0, Jupiter_256x256(), RealToInt32(192 * factor), style);
    style.Set(app.Color2, app.PenVis2, app.PenSize2);
    NewPlanet(1, Earth_256x256(), RealToInt32(48 * factor), style);
    style.Set(app.Color3, app.PenVis3, app.PenSize3);
    NewPlanet(2, Moon_256x256(), RealToInt32(32 * factor), style);
    style.Set(false);
    const Spacecraft craft = ChosenSpacecraft(app.SpaceCraft, factor);
    NewPlanet(static_cast<std::int32_t>(kSpacecraft), craft.picture, craft.side, style);
    // With Index at 0, the next IntroductionFrame takes its first-frame path.
    Run.Index = 0;
}

void MW::IntroductionFrame()
{
    if (Planet.size() <= kSpacecraft)
        return;
    const double w = SkyWidthPx();
    const double h = SkyHeightPx();
    TPt& craft = Planet[kSpacecraft].Pos;
    const bool firstFrame = Run.Index == 0;
    // On the first frame the craft starts at the sky's centre and each planet gets a random
    // starting phase.
    if (firstFrame) {
        Run.SngVx = 1;
        Run.SngVy = 1;
        craft.Set(RealToInt32(w / 2), RealToInt32(h / 2));
        for (double& phase : Run.Phi)
            phase = QRandomGenerator::global()->bounded(361) / 180.0 * kPi;
    }
    // Half a degree per frame: at Index 720, phi is 2π, so planet 0 turns once every 720 frames.
    const double phi = Run.Index / 180.0 * kPi * 0.5;
    const AppSettings& app = Settings();

    // Planet 0 runs on an ellipse round the centre, h/2 wide and h/5 tall on each side.
    const std::int32_t x0 = RealToInt32(w / 2 + (h / 2) * std::cos(phi + Run.Phi[0]));
    const std::int32_t y0 = RealToInt32(h / 2 + (h / 5) * std::sin(phi + Run.Phi[0]));
    Planet[0].Pos.Set(x0, y0);
    // Planet 1 circles planet 0 at radius h/5, turning RotationP2 times as fast; planet 2 circles
    // planet 1 at h/15.
    const std::int32_t x1 = RealToInt32(x0 + (h / 5) * std::cos(app.RotationP2 * phi + Run.Phi[1]));
    const std::int32_t y1 = RealToInt32(y0 + (h / 5) * std::sin(app.RotationP2 * phi + Run.Phi[1]));
    Planet[1].Pos.Set(x1, y1);
    const std::int32_t x2 = RealToInt32(x1 + (h / 15) * std::cos(app.RotationP3 * phi + Run.Phi[2]));
    const std::int32_t y2 = RealToInt32(y1 + (h / 15) * std::sin(app.RotationP3 * phi + Run.Phi[2]));
    Planet[2].Pos.Set(x2, y2);
    // The craft moves 3 pixels across and 2 up per frame, with the signs flipped by earlier
    // bounces.
    craft.Set(craft.x + 3 * Run.SngVx, craft.y - 2 * Run.SngVy);

    // LastPos equal to Pos keeps the first frame from drawing a trail from stale places.
    if (firstFrame) {
        for (TPlanet& body : Planet)
            body.LastPos.Set(body.Pos);
    }
    HoldTrajectoriesOnBackDrop();
    for (std::size_t i = 0; i < Planet.size(); ++i) {
        TPlanet& body = Planet[i];
        if (i == kSpacecraft) {
            // A bounce flips the sign once the centre comes within half a side of an edge: for
            // Size 64 and w 800, that is x above 768 or below 32.
            const double half = body.Size / 2.0;
            if (body.Pos.x > w - half || body.Pos.x < half)
                Run.SngVx = -Run.SngVx;
            if (body.Pos.y < half || body.Pos.y > h - half)
                Run.SngVy = -Run.SngVy;
        }
        body.LastPos.Set(body.Pos);
        if (firstFrame) {
            PlaceSprite(static_cast<std::int32_t>(i));
            if (body.PixShape)
                body.PixShape->UpdateShow();
        }
    }
    // The first frame places each sprite one by one instead.
    if (!firstFrame)
        HoldSpritePlaces(Planet.size());
    m_stepShow->Request();
    ++Run.Index;
    Run.TimerMayGo = true;
}
