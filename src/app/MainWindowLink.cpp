/*
 * Adapts the main window MW to the RunWindow interface the shell uses. Most methods forward
 * straight to MW or read and write its Run state and its Planet vector. The per-body accessors
 * first check the index with HasBody and do nothing, or return a default value, when it is out of
 * range. Masses and radii go to the shared planet data, and the time window goes through the
 * CompteurWin singleton. LoadStateFromBodies copies the bodies' motion into the integrator's state
 * vector yn.
 */
#include "app/MainWindowLink.h"

#include "display/CompteurWin.h"
#include "display/MW.h"
#include "engine/DataPlanets.h"
#include "engine/RungeMod.h"
#include "i18n/RadudBasic.h"

#include <QScreen>
#include <QTimer>

MainWindowLink::MainWindowLink(MW& window)
    : m_window(window)
{
}

bool MainWindowLink::HasBody(int body) const
{
    // Valid indices run from 0 to Planet.size() - 1; with three bodies, both -1 and 3 are
    // rejected.
    return body >= 0 && body < static_cast<int>(m_window.Planet.size());
}

void MainWindowLink::ShowFullScreen()
{
    // Without a window manager the full-screen request is not honoured:
    // cover the screen ourselves first.
    if (const QScreen* screen = m_window.screen())
        m_window.setGeometry(screen->geometry());
    m_window.showFullScreen();
    RadudBasic& radud = RadudBasic::instance();
    // The geometry is read back after the full-screen request and copied into the shared settings.
    radud.MWTop = m_window.y();
    radud.MWLeft = m_window.x();
    radud.MWWidth = m_window.width();
    radud.MWHeight = m_window.height();
}

QPoint MainWindowLink::TopLeft() const
{
    return m_window.pos();
}

void MainWindowLink::SetTitle(const QString& title)
{
    m_window.setWindowTitle(title);
}

void MainWindowLink::SetSkyPicture()
{
    m_window.SetSkyPicture();
}

void MainWindowLink::DoResize()
{
    m_window.DoResize();
}

void MainWindowLink::SetTimerEnabled(bool on)
{
    // Timer1 drives the run's steps; this only starts or stops it.
    if (on)
        m_window.Timer1()->start();
    else
        m_window.Timer1()->stop();
}

bool MainWindowLink::TimerEnabled() const
{
    return m_window.Timer1()->isActive();
}

void MainWindowLink::SetTimerMayGo(bool go)
{
    // Only the flag in the run state changes; the timer itself is left as it is.
    m_window.Run.TimerMayGo = go;
}

bool MainWindowLink::TimerMayGo() const
{
    return m_window.Run.TimerMayGo;
}

std::int32_t MainWindowLink::Mode() const
{
    return m_window.Run.Mode;
}

std::int32_t MainWindowLink::Index() const
{
    return m_window.Run.Index;
}

double MainWindowLink::Time() const
{
    return m_window.Run.Time;
}

double MainWindowLink::SkyZoom() const
{
    return m_window.Run.SkyZoom;
}

void MainWindowLink::KillStep()
{
    m_window.KillStep();
}

int MainWindowLink::BodyCount() const
{
    return static_cast<int>(m_window.Planet.size());
}

void MainWindowLink::KeepPosition(int body)
{
    if (HasBody(body))
        m_window.Planet[body].SavePos.Set(m_window.Planet[body].LastPos);
}

void MainWindowLink::RestorePosition(int body)
{
    if (!HasBody(body))
        return;
    TPlanet& planet = m_window.Planet[body];
    planet.LastPos.Set(planet.SavePos);
    // A body without a sprite only gets its LastPos back; one with a sprite is also redrawn at the
    // restored place by UpdateShow.
    if (planet.PixShape)
        planet.PixShape->UpdateShow();
}

void MainWindowLink::SetBodyVisible(int body, bool visible)
{
    if (HasBody(body) && m_window.Planet[body].PixShape)
        m_window.Planet[body].PixShape->setVisible(visible);
}

bool MainWindowLink::TimeWindowVisible() const
{
    return CompteurWin::instance().isVisible();
}

void MainWindowLink::SetTimeWindowVisible(bool visible)
{
    CompteurWin::instance().setVisible(visible);
}

void MainWindowLink::SetTimeLine(double time)
{
    CompteurWin::instance().Lines().ShowTime(time, false);
}

void MainWindowLink::StartLagrange()
{
    m_window.StartLagrange();
}

void MainWindowLink::StartChenciner()
{
    m_window.StartChenciner();
}

void MainWindowLink::StartCriss()
{
    m_window.StartCriss();
}

void MainWindowLink::StartPythagore()
{
    m_window.StartPythagore();
}

void MainWindowLink::StartSolaire()
{
    m_window.StartSolaire();
}

void MainWindowLink::StartFromFile()
{
    m_window.StartFromFile();
}

void MainWindowLink::ModifyCalculConditions()
{
    m_window.ModifyCalculConditions();
}

void MainWindowLink::InitIndroduction()
{
    m_window.InitIndroduction();
}

TPtDbl MainWindowLink::PPos(int body) const
{
    // An out-of-range body gives a default-constructed point.
    return HasBody(body) ? m_window.Planet[body].PPos : TPtDbl();
}

TPtDbl MainWindowLink::VVit(int body) const
{
    return HasBody(body) ? m_window.Planet[body].VVit : TPtDbl();
}

void MainWindowLink::SetMotion(int body, const TPtDbl& pos, const TPtDbl& vit)
{
    if (!HasBody(body))
        return;
    m_window.Planet[body].PPos.Set(pos);
    m_window.Planet[body].VVit.Set(vit);
}

double MainWindowLink::Masse(int body) const
{
    // Reads the shared planet data directly by index rather than the window's Planet vector.
    return dataPlanets().Masse[body];
}

void MainWindowLink::SetMasse(int body, double m)
{
    dataPlanets().Masse[body] = m;
}

double MainWindowLink::Radius(int body) const
{
    return dataPlanets().Radius[body];
}

void MainWindowLink::SetRadius(int body, double r)
{
    dataPlanets().Radius[body] = r;
}

bool MainWindowLink::KeepCDG(int body) const
{
    // False when the body is out of range or has no sprite.
    return HasBody(body) && m_window.Planet[body].PixShape && m_window.Planet[body].PixShape->KeepCDG;
}

bool MainWindowLink::KeepQMV(int body) const
{
    return HasBody(body) && m_window.Planet[body].PixShape && m_window.Planet[body].PixShape->KeepQMV;
}

void MainWindowLink::SetKeepFlags(int body, bool keepCDG, bool keepQMV)
{
    if (!HasBody(body) || !m_window.Planet[body].PixShape)
        return;
    m_window.Planet[body].PixShape->KeepCDG = keepCDG;
    m_window.Planet[body].PixShape->KeepQMV = keepQMV;
}

void MainWindowLink::ResizePlanet(int body, std::int32_t side)
{
    m_window.ResizePlanet(body, side);
}

void MainWindowLink::ResetCI()
{
    m_window.ResetCI();
}

void MainWindowLink::RestartPeriodSearch()
{
    m_window.RestartPeriodSearch();
}

void MainWindowLink::LoadStateFromBodies()
{
    std::vector<double>& yn = rungeMod().yn;
    // yn needs at least 12 entries (x and y of position and velocity for three bodies); with fewer
    // entries or fewer than three bodies nothing is copied.
    if (yn.size() < 12 || m_window.Planet.size() < 3)
        return;
    for (int i = 0; i < 3; ++i) {
        // Positions fill yn[0..5] and velocities yn[6..11]; for body 1, PPos goes to yn[2] and
        // yn[3] and VVit to yn[8] and yn[9].
        yn[2 * i] = m_window.Planet[i].PPos.xx;
        yn[2 * i + 1] = m_window.Planet[i].PPos.yy;
        yn[6 + 2 * i] = m_window.Planet[i].VVit.xx;
        yn[7 + 2 * i] = m_window.Planet[i].VVit.yy;
    }
}

void MainWindowLink::PlaceBodies()
{
    // Without a scale no pixel positions can be derived, so the bodies stay where they are.
    if (!m_window.Echelle)
        return;
    for (TPlanet& planet : m_window.Planet)
        planet.Pos = planet.PPos.Scale(*m_window.Echelle);
    for (std::size_t i = 0; i < m_window.Planet.size(); ++i) {
        m_window.PlaceSprite(static_cast<std::int32_t>(i));
        // LastPos follows the placed position, so a later KeepPosition and RestorePosition pair
        // starts from it.
        m_window.Planet[i].LastPos.Set(m_window.Planet[i].Pos);
    }
}

ConditionsTrajectory MainWindowLink::Trajectory(int body) const
{
    // An out-of-range body yields the default style.
    ConditionsTrajectory style;
    if (HasBody(body)) {
        const TColor& traj = m_window.Planet[body].Traj;
        style.AColor = traj.AColor;
        style.PenSize = traj.PenSize;
        style.Visible = traj.Visible;
    }
    return style;
}

void MainWindowLink::SetTrajectory(int body, const ConditionsTrajectory& style)
{
    if (!HasBody(body))
        return;
    TColor& traj = m_window.Planet[body].Traj;
    traj.AColor = style.AColor;
    traj.PenSize = style.PenSize;
    // A style without a Visible value keeps the body's current visibility.
    if (style.Visible)
        traj.Visible = *style.Visible;
}

void MainWindowLink::LaunchPlanets(bool fileWasRead)
{
    m_window.LaunchPlanets(fileWasRead);
}

ExportScene MainWindowLink::Scene() const
{
    ExportScene scene;
    scene.Canvas = m_window.Win()->size();
    scene.Backdrop = m_window.Win()->Backdrop();
    for (const TPlanet& planet : m_window.Planet)
        scene.Bodies.push_back({QPoint(planet.Pos.x, planet.Pos.y), planet.Size, planet.Pict});
    return scene;
}

QImage MainWindowLink::SkyPict() const
{
    return m_window.SkyPict;
}

void MainWindowLink::SetSkyPict(const QImage& picture)
{
    m_window.SkyPict = picture;
}
