#pragma once

#include "app/RunWindow.h"

class MW;

// The shell's view of the main window. Until the main window carries the
// run (bodies, timer, time window, set-ups), only the window operations act
// and the run answers as an empty introduction.
class MainWindowLink final : public RunWindow {
public:
    explicit MainWindowLink(MW& window);

    void ShowFullScreen() override;
    void SetTitle(const QString& title) override;
    void SetSkyPicture() override { }
    void DoResize() override { }

    void SetTimerEnabled(bool on) override { m_timer = on; }
    bool TimerEnabled() const override { return m_timer; }
    void SetTimerMayGo(bool go) override { m_mayGo = go; }
    bool TimerMayGo() const override { return m_mayGo; }
    std::int32_t Mode() const override { return 0; }
    std::int32_t Index() const override { return 0; }
    double Time() const override { return 0.0; }
    double SkyZoom() const override { return 1.0; }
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
    double Masse(int) const override { return 0.0; }
    void SetMasse(int, double) override { }
    double Radius(int) const override { return 0.0; }
    void SetRadius(int, double) override { }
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
    bool m_mayGo = false;
};
