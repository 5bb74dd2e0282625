#include "display/MW.h"

#include "display/CompteurWin.h"
#include "dialogs/CIModifDlg.h"
#include "engine/MotionTests.h"
#include "i18n/RadudBasic.h"

#include <QTimer>

#include <cmath>

namespace {

// The dialog's trajectory style of body k (0 to 2), as a style.
TColor StyleOf(const CIModifDlg& dialog, std::size_t k)
{
    TColor style;
    switch (k) {
    case 0:
        style.Set(dialog.Color1, dialog.PenVis1, dialog.PenSize1);
        break;
    case 1:
        style.Set(dialog.Color2, dialog.PenVis2, dialog.PenSize2);
        break;
    default:
        style.Set(dialog.Color3, dialog.PenVis3, dialog.PenSize3);
        break;
    }
    return style;
}

// A sky of no width, or of a negative one, has no scale; a step or error
// bound of 0 or below freezes the run and makes a conditions file the
// program refuses to read back.
bool IsUsablePositive(double value)
{
    return std::isfinite(value) && value > 0.0;
}

void FillStyle(CIModifDlg& dialog, std::size_t k, const TColor& style)
{
    QColor& color = k == 0 ? dialog.Color1 : k == 1 ? dialog.Color2 : dialog.Color3;
    std::int32_t& penSize = k == 0 ? dialog.PenSize1 : k == 1 ? dialog.PenSize2 : dialog.PenSize3;
    bool& visible = k == 0 ? dialog.PenVis1 : k == 1 ? dialog.PenVis2 : dialog.PenVis3;
    color = style.AColor;
    penSize = style.PenSize;
    visible = style.Visible;
}

} // namespace

void MW::ModifyCalculConditions()
{
    // A step waiting on a box of its own belongs to the conditions before
    // the change and must not write into the rescaled scene.
    if (StepInFlight)
        ++RunCounter;
    const bool runningBefore = m_timer->isActive();
    if (runningBefore) {
        m_timer->stop();
        Run.TimerMayGo = false;
    }

    const DataPlanets& data = dataPlanets();
    CIModifDlg& dialog = CIModifDlg::instance();
    const std::size_t bodies = std::min<std::size_t>(Planet.size(), kBodyCount);
    dialog.MethodeDeCalcul = data.MethodeDeCalcul;
    for (std::size_t k = 0; k < bodies; ++k)
        FillStyle(dialog, k, Planet[k].Traj);
    dialog.Xerror = data.ErrorRelativ;
    dialog.PasInitial = data.PasInitial;
    const double skyWidthBefore = data.SkyWidth;
    dialog.SkyWidth = data.SkyWidth;
    dialog.PasMaximum = data.PasMax;
    dialog.ShowModal();

    if (dialog.IsOk)
        ApplyConditions(dialog, skyWidthBefore);

    DrawTrajectoriesOnBackDrop();
    for (std::size_t i = 0; i < Planet.size(); ++i) {
        PlaceSprite(static_cast<std::int32_t>(i));
        Planet[i].LastPos.Set(Planet[i].Pos);
    }
    for (TPlanet& body : Planet) {
        if (body.PixShape)
            body.PixShape->UpdateShow();
    }

    if (Run.Mode == 1) {
        if (runningBefore) {
            m_timer->start();
            Run.TimerMayGo = true;
            CompteurWin::instance().show();
        } else if (dialog.IsOk || Run.Time == 0.0) {
            // A stopped run goes on from its own time, which the line shows
            // as its steps wrote it; Cancel leaves the line as it stood, and
            // a run just set up still gets its first line.
            CompteurWin::instance().Lines().ShowTime(Run.Time);
        }
    }
    emit menusNeedUpdate();
}

void MW::ApplyConditions(const CIModifDlg& dialog, double skyWidthBefore)
{
    DataPlanets& data = dataPlanets();
    bool changed = false;
    const bool methodChanged = dialog.MethodeDeCalcul != data.MethodeDeCalcul;
    if (methodChanged) {
        data.MethodeDeCalcul = dialog.MethodeDeCalcul;
        changed = true;
    }
    if (dialog.PasInitial != data.PasInitial && IsUsablePositive(dialog.PasInitial)) {
        data.PasInitial = dialog.PasInitial;
        changed = true;
    }
    // The run goes on at the step the dialog showed: a new one, or the
    // initial step of a newly chosen method (not the step the adaptive
    // method happened to reach).
    if (changed)
        Run.Pas = data.PasInitial;
    // The fields warn about a value outside their range but still hand it
    // back; one that cannot be run with is not taken.
    if (dialog.SkyWidth != data.SkyWidth && IsUsablePositive(dialog.SkyWidth)) {
        data.SkyWidth = dialog.SkyWidth;
        changed = true;
    }
    if (data.MethodeDeCalcul == 1) {
        data.yScale.assign(kStateSize, 1.0);
        if (IsUsablePositive(dialog.Xerror))
            data.ErrorRelativ = dialog.Xerror;
        if (dialog.PasMaximum != data.PasMax && IsUsablePositive(dialog.PasMaximum)) {
            data.PasMax = dialog.PasMaximum;
            changed = true;
        }
    }
    const std::size_t bodies = std::min<std::size_t>(Planet.size(), kBodyCount);
    for (std::size_t k = 0; k < bodies; ++k) {
        TColor& traj = Planet[k].Traj;
        const TColor style = StyleOf(dialog, k);
        if (style.AColor.rgba() != traj.AColor.rgba()) {
            traj.AColor = style.AColor;
            changed = true;
        }
        if (style.PenSize != traj.PenSize) {
            traj.PenSize = style.PenSize;
            changed = true;
        }
        if (style.Visible != traj.Visible) {
            traj.Visible = style.Visible;
            changed = true;
        }
    }
    if (data.SkyWidth != skyWidthBefore)
        ChangeSkyWidth(skyWidthBefore, dialog);
    radud().CalculConditionsHaveChanged = true;
    emit menusNeedUpdate();
    if (changed) {
        ResetCI();
        RestartPeriodSearch();
    }
}

void MW::ChangeSkyWidth(double oldWidth, const CIModifDlg& dialog)
{
    // The rescaling needs a set-up run: three bodies, their start positions
    // and the pixel rectangle of the sky.
    if (Run.Mode != 1 || !SkyTRect || Planet.size() != static_cast<std::size_t>(kBodyCount)
        || Run.PPosInit.size() != static_cast<std::size_t>(kBodyCount))
        return;
    const double newWidth = dataPlanets().SkyWidth;
    BuildSkyScale(newWidth);
    Run.SkyZoom = (Run.SkyZoom * oldWidth) / newWidth;
    std::array<TPtDbl, kBodyCount> keptPos;
    std::array<TPtDbl, kBodyCount> keptVit;
    for (std::size_t i = 0; i < keptPos.size(); ++i) {
        keptPos[i].Set(Planet[i].PPos);
        keptVit[i].Set(Planet[i].VVit);
    }
    InitPlanetPictures(Run.SkyZoom);
    Run.PosInit.resize(kBodyCount);
    for (std::size_t i = 0; i < Planet.size(); ++i) {
        TPlanet& body = Planet[i];
        body.PPos.Set(keptPos[i]);
        body.VVit.Set(keptVit[i]);
        body.Pos = body.PPos.Scale(*Echelle);
        body.LastPos.Set(body.Pos);
        body.SavePos.Set(body.LastPos);
        Run.PosInit[i] = Run.PPosInit[i].Scale(*Echelle);
    }
    // The 5 pixels are at the new scale: the bodies must leave anew.
    ResetDepartures(Run);
    for (std::size_t k = 0; k < Planet.size(); ++k)
        Planet[k].Traj.Set(StyleOf(dialog, k));
    EraseTrajectories();
}

void MW::ResetCI()
{
    if (Planet.size() < static_cast<std::size_t>(kBodyCount))
        return;
    StateArray& x = dataPlanets().xInit;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kBodyCount); ++i) {
        x[2 * i] = Planet[i].PPos.xx;
        x[2 * i + 1] = Planet[i].PPos.yy;
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(kBodyCount); ++i) {
        x[kVelocityOffset + 2 * i] = Planet[i].VVit.xx;
        x[kVelocityOffset + 2 * i + 1] = Planet[i].VVit.yy;
    }
}
