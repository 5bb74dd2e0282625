#pragma once

#include "files/ConditionsRecord.h"
#include "files/PictureExport.h"
#include "geometry/TPtDbl.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>

// The one way the application shell reaches the main window and the run it
// holds: the two gates of the step loop, the bodies' kept positions, the
// time window, the set-up operations, the conditions files, the picture
// export and the sky picture. The main window answers through one
// implementation (MainWindowLink, given to App::SetRunWindow); tests give
// their own. The window answers back only through its signals.
class RunWindow {
public:
    virtual ~RunWindow() = default;

    // The window itself.
    virtual void ShowFullScreen() = 0;
    virtual void SetTitle(const QString& title) = 0;
    virtual void SetSkyPicture() = 0;
    virtual void DoResize() = 0;
    // Where the window stands on the screen: left as x, top as y.
    virtual QPoint TopLeft() const = 0;

    // The step loop's gates and the run's state.
    virtual void SetTimerEnabled(bool on) = 0;
    virtual bool TimerEnabled() const = 0;
    virtual void SetTimerMayGo(bool go) = 0;
    virtual bool TimerMayGo() const = 0;
    virtual std::int32_t Mode() const = 0;   // 0 introduction, 1 run
    virtual std::int32_t Index() const = 0;  // steps since the bodies were set up
    virtual double Time() const = 0;
    virtual double SkyZoom() const = 0;
    // Ends the step in flight, if any: the run it belonged to is gone.
    virtual void KillStep() = 0;

    // Bodies: 0 to BodyCount() - 1.
    virtual int BodyCount() const = 0;
    virtual void KeepPosition(int body) = 0;    // SavePos = LastPos
    virtual void RestorePosition(int body) = 0; // LastPos = SavePos, sprite redrawn and shown
    virtual void SetBodyVisible(int body, bool visible) = 0;

    // The time window.
    virtual bool TimeWindowVisible() const = 0;
    virtual void SetTimeWindowVisible(bool visible) = 0;
    virtual void SetTimeLine(double time) = 0; // its first line, with the singular year word

    // Set-ups of a run and of the introduction.
    virtual void StartLagrange() = 0;
    virtual void StartChenciner() = 0;
    virtual void StartCriss() = 0;
    virtual void StartPythagore() = 0;
    virtual void StartSolaire() = 0;
    virtual void StartFromFile() = 0;
    virtual void ModifyCalculConditions() = 0;
    virtual void InitIndroduction() = 0;

    // Editing one body of a run.
    virtual TPtDbl PPos(int body) const = 0;
    virtual TPtDbl VVit(int body) const = 0;
    virtual void SetMotion(int body, const TPtDbl& pos, const TPtDbl& vit) = 0;
    virtual double Masse(int body) const = 0;
    virtual void SetMasse(int body, double m) = 0;
    virtual double Radius(int body) const = 0;
    virtual void SetRadius(int body, double r) = 0;
    virtual bool KeepCDG(int body) const = 0;
    virtual bool KeepQMV(int body) const = 0;
    virtual void SetKeepFlags(int body, bool keepCDG, bool keepQMV) = 0;
    virtual void ResizePlanet(int body, std::int32_t side) = 0;
    virtual void ResetCI() = 0;
    // The integrator's state from the bodies' positions and velocities.
    virtual void LoadStateFromBodies() = 0;
    // Pos from PPos through the scale, sprites placed, LastPos = Pos.
    virtual void PlaceBodies() = 0;
    // The motion was changed: the search for a periodic motion starts again
    // from the bodies' present places.
    virtual void RestartPeriodSearch() = 0;

    // The conditions files: the trajectory style of body 0 to 2, and a style
    // read from a file given to a body (a style without Visible keeps the
    // body's own visibility).
    virtual ConditionsTrajectory Trajectory(int body) const = 0;
    virtual void SetTrajectory(int body, const ConditionsTrajectory& style) = 0;
    // Sets a run up from the loaded settings when the file was read; nothing
    // otherwise.
    virtual void LaunchPlanets(bool fileWasRead) = 0;

    // The canvas as the picture export sees it: its size, its backdrop (sky
    // and trajectories) and the bodies shown on it, in drawing order.
    virtual ExportScene Scene() const = 0;
    // The user's sky picture the window keeps. Replacing it draws nothing:
    // the window shows it when it next draws its sky from it.
    virtual QImage SkyPict() const = 0;
    virtual void SetSkyPict(const QImage& picture) = 0;
};
