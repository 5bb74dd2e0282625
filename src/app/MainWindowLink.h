/*
 * Declares the RunWindow implementation through which the shell reaches the main window. Each
 * override acts on the MW passed to the constructor. The link holds only a reference, so the
 * window must outlive it. The accessors for a body's motion, saved position, visibility, flags and
 * trajectory take an index into the window's current bodies and treat an out-of-range index as a
 * no-op or a default value.
 */
#pragma once

#include "app/RunWindow.h"

class MW;

// The shell's view of the main window and its run: every operation of the
// shell, the conditions files, the picture export and the preferences that
// reaches the window goes through here, so the one place where the shell
// touches the window's insides is this file.
class MainWindowLink final : public RunWindow {
public:
    explicit MainWindowLink(MW& window);

    void ShowFullScreen() override;
    void SetTitle(const QString& title) override;
    void SetSkyPicture() override;
    void DoResize() override;
    QPoint TopLeft() const override;

    void SetTimerEnabled(bool on) override;
    bool TimerEnabled() const override;
    void SetTimerMayGo(bool go) override;
    bool TimerMayGo() const override;
    std::int32_t Mode() const override;
    std::int32_t Index() const override;
    double Time() const override;
    double SkyZoom() const override;
    void KillStep() override;

    int BodyCount() const override;
    void KeepPosition(int body) override;
    void RestorePosition(int body) override;
    void SetBodyVisible(int body, bool visible) override;

    bool TimeWindowVisible() const override;
    void SetTimeWindowVisible(bool visible) override;
    void SetTimeLine(double time) override;

    void StartLagrange() override;
    void StartChenciner() override;
    void StartCriss() override;
    void StartPythagore() override;
    void StartSolaire() override;
    void StartFromFile() override;
    void ModifyCalculConditions() override;
    void InitIndroduction() override;

    TPtDbl PPos(int body) const override;
    TPtDbl VVit(int body) const override;
    void SetMotion(int body, const TPtDbl& pos, const TPtDbl& vit) override;
    double Masse(int body) const override;
    void SetMasse(int body, double m) override;
    double Radius(int body) const override;
    void SetRadius(int body, double r) override;
    bool KeepCDG(int body) const override;
    bool KeepQMV(int body) const override;
    void SetKeepFlags(int body, bool keepCDG, bool keepQMV) override;
    void ResizePlanet(int body, std::int32_t side) override;
    void ResetCI() override;
    void LoadStateFromBodies() override;
    void PlaceBodies() override;
    void RestartPeriodSearch() override;

    ConditionsTrajectory Trajectory(int body) const override;
    void SetTrajectory(int body, const ConditionsTrajectory& style) override;
    void LaunchPlanets(bool fileWasRead) override;
    ExportScene Scene() const override;
    QImage SkyPict() const override;
    void SetSkyPict(const QImage& picture) override;

private:
    // True for 0 up to the body count minus one; it guards the per-body accessors.
    bool HasBody(int body) const;

    // Not owned: the window is created elsewhere and must live at least as long as this link.
    MW& m_window;
};
