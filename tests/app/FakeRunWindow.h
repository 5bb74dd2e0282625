/*
 * Stands in for the main window in tests: each action the shell triggers appends its name to
 * Calls, each setter stores its value in a public field, and the matching getter returns that
 * field, so a test presets the fields, drives the shell and then checks Calls and the fields.
 * Per-body methods take an index into Body (four slots) and trajectory methods an index into
 * Styles (three slots); BodyCount reports Bodies, which is set apart from either array's size.
 */
#pragma once

#include "app/RunWindow.h"
#include "display/TimeWindowTexts.h"
#include "geometry/TPt.h"
#include "i18n/RadudBasic.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// A main window without widgets: it records what the shell asks of it and
// keeps the few values the shell reads back.
class FakeRunWindow : public RunWindow {
public:
    // State of one body, changed and read through the per-body overrides using the same index i.
    struct FakeBody {
        TPt LastPos;
        TPt SavePos;
        bool Visible = true;
        // Only RestorePosition sets this, and nothing clears it, so a test can tell which bodies
        // were restored.
        bool Shown = false; // redrawn and shown by a restore
        TPtDbl PPos;
        TPtDbl VVit;
        double Masse = 1.0;
        double Radius = 1.0;
        bool KeepCDG = false;
        bool KeepQMV = false;
    };

    // Names in call order; ResizePlanet also appends its arguments, so ResizePlanet(2, 16) adds
    // "ResizePlanet 2 16".
    QStringList Calls;
    bool Timer = false;
    bool MayGo = false;
    std::int32_t RunMode = 0;
    std::int32_t Steps = 0;
    double RunTime = 0.0;
    double Zoom = 1.0;
    // What BodyCount returns; tests set it to say how many Body slots the shell should walk.
    int Bodies = 0;
    std::array<FakeBody, 4> Body{};
    bool TimeVisible = false;
    QString TimeLine;
    QString Title;
    QPoint Position{0, 0};
    std::array<ConditionsTrajectory, 3> Styles{};
    QList<bool> Launches;
    ExportScene Canvas;
    QImage Sky;
    // Counts SetSkyPict calls, so a test can see a picture was set even when it equals the one
    // before.
    int SkyChanges = 0;

    void ShowFullScreen() override { Calls << "ShowFullScreen"; }
    void SetTitle(const QString& title) override { Title = title; Calls << "SetTitle"; }
    void SetSkyPicture() override { Calls << "SetSkyPicture"; }
    void DoResize() override { Calls << "DoResize"; }
    QPoint TopLeft() const override { return Position; }
    void SetTimerEnabled(bool on) override { Timer = on; }
    bool TimerEnabled() const override { return Timer; }
    void SetTimerMayGo(bool go) override { MayGo = go; }
    bool TimerMayGo() const override { return MayGo; }
    std::int32_t Mode() const override { return RunMode; }
    std::int32_t Index() const override { return Steps; }
    double Time() const override { return RunTime; }
    double SkyZoom() const override { return Zoom; }
    void KillStep() override { Calls << "KillStep"; }
    int BodyCount() const override { return Bodies; }
    // Copies LastPos into SavePos; RestorePosition copies it back, so a keep then restore returns
    // LastPos to its value at the keep.
    void KeepPosition(int i) override { Body[i].SavePos.Set(Body[i].LastPos); }
    void RestorePosition(int i) override
    {
        Body[i].LastPos.Set(Body[i].SavePos);
        Body[i].Shown = true;
    }
    void SetBodyVisible(int i, bool visible) override { Body[i].Visible = visible; }
    bool TimeWindowVisible() const override { return TimeVisible; }
    void SetTimeWindowVisible(bool visible) override { TimeVisible = visible; }
    // The line the time window would show.
    void SetTimeLine(double time) override { TimeLine = TimeWindowTexts{radud().texts()}.Time(time, false); }
    void StartLagrange() override { Calls << "StartLagrange"; }
    void StartChenciner() override { Calls << "StartChenciner"; }
    void StartCriss() override { Calls << "StartCriss"; }
    void StartPythagore() override { Calls << "StartPythagore"; }
    void StartSolaire() override { Calls << "StartSolaire"; }
    void StartFromFile() override { Calls << "StartFromFile"; }
    void ModifyCalculConditions() override { Calls << "ModifyCalculConditions"; }
    void InitIndroduction() override { Calls << "InitIndroduction"; }
    TPtDbl PPos(int i) const override { return Body[i].PPos; }
    TPtDbl VVit(int i) const override { return Body[i].VVit; }
    void SetMotion(int i, const TPtDbl& p, const TPtDbl& v) override
    {
        Body[i].PPos = p;
        Body[i].VVit = v;
    }
    double Masse(int i) const override { return Body[i].Masse; }
    void SetMasse(int i, double m) override { Body[i].Masse = m; }
    double Radius(int i) const override { return Body[i].Radius; }
    void SetRadius(int i, double r) override { Body[i].Radius = r; }
    bool KeepCDG(int i) const override { return Body[i].KeepCDG; }
    bool KeepQMV(int i) const override { return Body[i].KeepQMV; }
    void SetKeepFlags(int i, bool cdg, bool qmv) override
    {
        Body[i].KeepCDG = cdg;
        Body[i].KeepQMV = qmv;
    }
    void ResizePlanet(int i, std::int32_t side) override
    {
        Calls << QStringLiteral("ResizePlanet %1 %2").arg(i).arg(side);
    }
    void ResetCI() override { Calls << "ResetCI"; }
    void LoadStateFromBodies() override { Calls << "LoadStateFromBodies"; }
    void PlaceBodies() override { Calls << "PlaceBodies"; }
    void RestartPeriodSearch() override { Calls << "RestartPeriodSearch"; }
    ConditionsTrajectory Trajectory(int i) const override { return Styles[i]; }
    // Colour and pen size are always copied, but Visible is only ever turned on: a style with
    // Visible false leaves the stored flag as it was.
    void SetTrajectory(int i, const ConditionsTrajectory& s) override
    {
        Styles[i].AColor = s.AColor;
        Styles[i].PenSize = s.PenSize;
        if (s.Visible)
            Styles[i].Visible = s.Visible;
    }
    // One entry per call, in order, holding the ok argument.
    void LaunchPlanets(bool ok) override { Launches.append(ok); }
    ExportScene Scene() const override { return Canvas; }
    QImage SkyPict() const override { return Sky; }
    void SetSkyPict(const QImage& picture) override
    {
        Sky = picture;
        ++SkyChanges;
    }
};
