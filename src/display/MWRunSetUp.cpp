#include "display/MW.h"

#include "display/CompteurWin.h"
#include "display/FramePacedCall.h"
#include "display/RepaintPacer.h"
#include "engine/MotionTests.h"
#include "engine/RungeMod.h"
#include "i18n/RadudBasic.h"

#include <QPainter>

void MW::InitCalcul()
{
    // Whatever a step still in flight has to do belongs to the run replaced here.
    ++RunCounter;
    Run.SkyZoom = 1.0;
    Run.Mode = 1;
    emit runMenusShown(true);
    SetSkyPicture();
    EraseTrajectories();
    Run.NbrPlanets = 3;
    InitPlanetPictures(Run.SkyZoom);
    Run.Index = 0;
    Run.Time = 0.0;
}

// The sky skyWidth astronomical units wide, centred on the origin, with the
// drawing surface's proportions, and one scale factor for both axes between
// it and the surface's pixel rectangle.
void MW::BuildSkyScale(double skyWidth)
{
    const double w = SkyWidthPx();
    const double h = SkyHeightPx();
    TRectDbl sky;
    sky.Create();
    sky.Set(-skyWidth / 2, skyWidth / 2, ((-skyWidth) * h / w) / 2, (skyWidth * h / w) / 2);
    SkyTDblRect = sky;
    TEchelle scale;
    scale.Create();
    scale.Set(*SkyTRect, *SkyTDblRect, true);
    Echelle = scale;
}

void MW::SetInitialsConditions()
{
    const DataPlanets& data = dataPlanets();
    TRect pixels;
    pixels.SetRect(0, 0, SkyWidthPx(), SkyHeightPx());
    SkyTRect = pixels;
    BuildSkyScale(data.SkyWidth);

    const std::size_t bodies = std::min<std::size_t>(Planet.size(), kBodyCount);
    for (std::size_t i = 0; i < bodies; ++i)
        Planet[i].PPos.Set(data.xInit[2 * i], data.xInit[2 * i + 1]);
    for (std::size_t i = 0; i < bodies; ++i)
        Planet[i].VVit.Set(data.xInit[kVelocityOffset + 2 * i], data.xInit[kVelocityOffset + 2 * i + 1]);
    for (std::size_t i = 0; i < bodies; ++i) {
        TPlanet& body = Planet[i];
        body.Pos = body.PPos.Scale(*Echelle);
        body.LastPos.Set(body.Pos);
    }
    StartPeriodSearchHere();

    RungeMod& rk = rungeMod();
    rk.InitRunge();
    for (std::size_t i = 0; i < bodies; ++i) {
        rk.yn[2 * i] = Planet[i].PPos.xx;
        rk.yn[2 * i + 1] = Planet[i].PPos.yy;
    }
    for (std::size_t i = 0; i < bodies; ++i) {
        rk.yn[kVelocityOffset + 2 * i] = Planet[i].VVit.xx;
        rk.yn[kVelocityOffset + 2 * i + 1] = Planet[i].VVit.yy;
    }

    CompteurWin::instance().Lines().ShowSearch();

    Run.MotionIsPeriodic = false;
    Run.MotionOutside = false;
    Run.Abort = false;
    Run.AlreadyPosted = false;
}

void MW::StartPeriodSearchHere()
{
    std::array<TPt, kBodyCount> pos{};
    std::array<TPtDbl, kBodyCount> worldPos{};
    for (std::size_t i = 0; i < pos.size() && i < Planet.size(); ++i) {
        worldPos[i] = Planet[i].PPos;
        if (Echelle)
            pos[i] = Planet[i].PPos.Scale(*Echelle);
    }
    StartPeriodSearch(Run, pos, worldPos);
}

void MW::RestartPeriodSearch()
{
    if (Run.Mode != 1 || Planet.size() < static_cast<std::size_t>(kBodyCount))
        return;
    // Lines held from a step of the motion before the change must not bring
    // its period back.
    m_stepShow->CallPending();
    StartPeriodSearchHere();
    CompteurWin& window = CompteurWin::instance();
    window.Lines().ShowSearchAgain();
    window.StackLines();
}

template <typename Title>
void MW::LayOutTimeWindow(const Title& conditionTitle)
{
    CompteurWin& window = CompteurWin::instance();
    // The run rewrites the time every step; the window shows it once a frame.
    RepaintPacer::Pace(window);
    window.StackLines();
    // The new run's own time goes with its name: the dialog that follows
    // must not show the old run's time beside it.
    window.Lines().ShowTime(0.0, false);
    window.Lines().ShowConditions(conditionTitle);
    window.Lines().ClearMousePosition();
}

void MW::StartPreset(void (DataPlanets::*preset)(RunState&), QString InterfaceTexts::*title, std::int32_t id,
                     bool dialogBeforeMenus)
{
    DataPlanets& data = dataPlanets();
    (data.*preset)(Run);
    InitCalcul();
    data.ConditionsStr = (radud().texts().*title).toStdString();
    data.ConditionsID = id;
    SetInitialsConditions();
    LayOutTimeWindow(title);
    // The Lagrange conditions are never marked as changed, whatever the
    // dialog's answer; the others are when it is confirmed.
    if (dialogBeforeMenus)
        ModifyCalculConditions();
    radud().CalculConditionsHaveChanged = false;
    emit menusNeedUpdate();
    if (!dialogBeforeMenus)
        ModifyCalculConditions();
    Run.Index = 0;
}

void MW::StartLagrange()
{
    StartPreset(&DataPlanets::InitLagrange, &InterfaceTexts::LagrangeConditions, kConditionsLagrange, true);
}

void MW::StartChenciner()
{
    StartPreset(&DataPlanets::InitChenciner, &InterfaceTexts::ChencinerConditions, kConditionsChenciner, false);
}

void MW::StartCriss()
{
    StartPreset(&DataPlanets::InitCriss, &InterfaceTexts::CrissCrossConditions, kConditionsCriss, false);
}

void MW::StartPythagore()
{
    StartPreset(&DataPlanets::InitPythagore, &InterfaceTexts::PythagoreConditions, kConditionsPythagore, false);
}

void MW::StartSolaire()
{
    StartPreset(&DataPlanets::InitSolaire, &InterfaceTexts::SolarConditions, kConditionsSolaire, false);
}

void MW::StartFromFile()
{
    emit conditionsFileWanted();
}

void MW::LaunchPlanets(bool fileWasRead)
{
    // The reader has put the file's pen widths and visibility into the bodies
    // shown now; they survive the rebuilding below.
    std::array<std::int32_t, kBodyCount> penSize{1, 1, 1};
    std::array<bool, kBodyCount> visible{true, true, true};
    for (std::size_t i = 0; i < penSize.size() && i < Planet.size(); ++i) {
        penSize[i] = Planet[i].Traj.PenSize;
        visible[i] = Planet[i].Traj.Visible;
    }
    if (!fileWasRead)
        return;
    DataPlanets& data = dataPlanets();
    InitCalcul();
    data.ConditionsStr = radud().texts().ArbitraryConditions.toStdString();
    data.ConditionsID = kConditionsArbitrary;
    SetInitialsConditions();
    for (std::size_t i = 0; i < penSize.size() && i < Planet.size(); ++i) {
        Planet[i].Traj.PenSize = penSize[i];
        Planet[i].Traj.Visible = visible[i];
    }
    LayOutTimeWindow(Settings().CondFileName);
    if (data.MethodeDeCalcul == 1)
        data.yScale.assign(kStateSize, 1.0);
    Run.Mode = 1;
    radud().CalculConditionsHaveChanged = true;
    emit menusNeedUpdate();
    ModifyCalculConditions();
    Run.Index = 0;
}

void MW::EraseTrajectories()
{
    if (SavedBackdrop.isNull() || !m_win->HasBackdrop())
        return;
    {
        QPainter painter(&m_win->Backdrop());
        painter.drawImage(QRect(0, 0, m_win->width(), m_win->height()), SavedBackdrop);
    }
    m_win->RepaintRect(m_win->rect());
}
