#pragma once

#include "app/RunWindow.h"
#include "engine/DataPlanets.h"
#include "engine/RunState.h"

class MW;

// The shell's view of the main window and its run. Until the main window
// carries the bodies, the timer, the time window and the set-ups, only the
// window operations and the shared run state and settings act; the rest
// answers as a run without bodies.
class MainWindowLink final : public RunWindow {
public:
    explicit MainWindowLink(MW& window);

    void ShowFullScreen() override;
    void SetTitle(const QString& title) override;
    void SetSkyPicture() override { }
    void DoResize() override { }

    void SetTimerEnabled(bool on) override { m_timer = on; }
    bool TimerEnabled() const override { return m_timer; }
    void SetTimerMayGo(bool go) override { runState().TimerMayGo = go; }
    bool TimerMayGo() const override { return runState().TimerMayGo; }
    std::int32_t Mode() const override { return runState().Mode; }
    std::int32_t Index() const override { return runState().Index; }
    double Time() const override { return runState().Time; }
    double SkyZoom() const override { return runState().SkyZoom; }
    void KillStep() override { }

    int BodyCount() const override { return 0; }
    void KeepPosition(int) override { }
    void RestorePosition(int) override { }
    void SetBodyVisible(int, bool) override { }

    bool TimeWindowVisible() const override { return false; }
    void SetTimeWindowVisible(bool) override { }
    void SetTimeLine(const QString&) override { }

    void StartLagrange() override { }
    void StartChenciner() override { }
    void StartCriss() override { }
    void StartPythagore() override { }
    void StartSolaire() override { }
    void StartFromFile() override { }
    void ModifyCalculConditions() override { }
    void InitIndroduction() override { }

    TPtDbl PPos(int) const override { return {}; }
    TPtDbl VVit(int) const override { return {}; }
    void SetMotion(int, const TPtDbl&, const TPtDbl&) override { }
    double Masse(int body) const override { return dataPlanets().Masse[body]; }
    void SetMasse(int body, double m) override { dataPlanets().Masse[body] = m; }
    double Radius(int body) const override { return dataPlanets().Radius[body]; }
    void SetRadius(int body, double r) override { dataPlanets().Radius[body] = r; }
    bool KeepCDG(int) const override { return false; }
    bool KeepQMV(int) const override { return false; }
    void SetKeepFlags(int, bool, bool) override { }
    void ResizePlanet(int, std::int32_t) override { }
    void ResetCI() override { }
    void LoadStateFromBodies() override { }
    void PlaceBodies() override { }

private:
    MW& m_window;
    bool m_timer = false;
};
