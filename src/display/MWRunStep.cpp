#include "display/MW.h"

#include "display/UserMessages.h"
#include "display/CompteurWin.h"
#include "display/FramePacedCall.h"
#include "engine/MotionTests.h"
#include "engine/RungeMod.h"
#include "i18n/RadudBasic.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDaysPerYear = 365.25;

// The pixel centres of a run's three bodies.
std::array<TPt, kBodyCount> RunBodyPositions(const std::vector<TPlanet>& bodies)
{
    std::array<TPt, kBodyCount> pos;
    for (std::size_t i = 0; i < pos.size() && i < bodies.size(); ++i)
        pos[i] = bodies[i].Pos;
    return pos;
}

} // namespace

// The step runs inside the timer's slot, so the event loop has handled the
// pending events just before it and handles them again right after it.
// Handling them from inside the step as well would let a tick, a menu
// command or a resize run in the middle of the step, which is exactly what
// the in-flight rule keeps out; so the step does not do it.
void MW::Avance()
{
    if (Planet.empty())
        return;
    if (radud().PlanetsAreHiden)
        return;
    if (width() < 10)
        return;
    if (radud().PrefsAreOpen)
        return;
    Run.TimerMayGo = false;
    if (Run.Mode == 0)
        IntroductionFrame();
    else if (Run.Mode == 1)
        RunStep();
}

void MW::KillStep()
{
    // The steps made so far stay on screen.
    m_stepShow->CallPending();
    ++RunCounter;
}

std::int32_t MW::SkyWidthPx() const
{
    return m_win->width();
}

std::int32_t MW::SkyHeightPx() const
{
    return m_win->height();
}

bool MW::IntegrateOneStep()
{
    const DataPlanets& data = dataPlanets();
    RungeMod& rk = rungeMod();
    if (data.MethodeDeCalcul == 0) {
        if (StepTooSmall(Run.Pas, Run.Time))
            return false;
        RungeMod::RungeKutta(Run.Time, stateOf(rk.yn), stateOf(rk.ym), rk.xm, Run.Pas);
    } else if (data.MethodeDeCalcul == 1) {
        const AdaptOutcome outcome
            = RungeMod::RungeAdapt(Run.Time, stateOf(rk.yn), stateOf(rk.ym), rk.xm, Run.Pas, rk.pasDone,
                                   rk.NextStep, data.PasMax, data.ErrorRelativ, stateOf(data.yScale));
        if (!outcome.accepted())
            return false;
    }
    return StateIsFinite(stateOf(rk.ym)) && std::isfinite(rk.xm);
}

// The bodies, the time and the state vector still hold the last good step:
// the run stops there, and Go tries the same step again.
void MW::StopAfterFailedStep()
{
    m_timer->stop();
    Run.TimerMayGo = false;
    // The time window shows where the run stopped and the step it could not
    // make, even when no step was made before.
    m_timeTexts.Hold(RunTimeFigures{Run.Time, Run.MotionIsPeriodic, Run.Period, kDaysPerYear * Run.Pas}, RunCounter);
    ShowHeldStep();
    const InterfaceTexts& texts = radud().texts();
    userMessages().warning(texts.Warning + QStringLiteral(" !"), texts.StepFailedStr);
}

void MW::RunStep()
{
    if (!Echelle)
        return;
    const std::uint64_t thisRun = RunCounter;
    if (!IntegrateOneStep()) {
        StopAfterFailedStep();
        return;
    }
    RungeMod& rk = rungeMod();
    const std::size_t bodies = std::min<std::size_t>(Planet.size(), kBodyCount);
    for (std::size_t i = 0; i < bodies; ++i) {
        Planet[i].PPos.Set(rk.ym[2 * i], rk.ym[2 * i + 1]);
        Planet[i].VVit.Set(rk.ym[kVelocityOffset + 2 * i], rk.ym[kVelocityOffset + 2 * i + 1]);
    }
    Run.Time = rk.xm;
    std::copy_n(rk.ym.begin(), kStateSize, rk.yn.begin());
    for (std::size_t i = 0; i < bodies; ++i) {
        Planet[i].Pos = Planet[i].PPos.Scale(*Echelle);
        if (Run.Index == 0)
            Planet[i].LastPos.Set(Planet[i].Pos);
    }
    HoldTrajectoriesOnBackDrop();
    HoldSpritePlaces(bodies);
    for (std::size_t i = 0; i < bodies; ++i)
        Planet[i].LastPos.Set(Planet[i].Pos);
    WriteTimeWindow();
    m_stepShow->Request();
    if (Run.MotionOutside && !Run.AlreadyPosted) {
        AskWhetherToGoOn();
        // Set-ups and Stop made while the question was open replaced the
        // run this step belongs to: it writes nothing more.
        if (RunCounter != thisRun)
            return;
    } else if (!Run.MotionOutside) {
        CheckIfOutside();
    }
    if (dataPlanets().MethodeDeCalcul == 1)
        Run.Pas = rk.NextStep;
    ++Run.Index;
    if (Run.Abort) {
        Run.TimerMayGo = false;
        m_timer->stop();
    } else {
        Run.TimerMayGo = true;
    }
}

void MW::WriteTimeWindow()
{
    const bool periodicBefore = Run.MotionIsPeriodic;
    if (!periodicBefore) {
        // Departures count from the first step on; the return only from
        // the twelfth.
        if (Run.Index > 10)
            CheckIfPeriodic();
        else if (Planet.size() >= static_cast<std::size_t>(kBodyCount))
            NoteDepartures(Run, RunBodyPositions(Planet));
    }
    const std::int32_t method = dataPlanets().MethodeDeCalcul;
    const double days = method == 0   ? kDaysPerYear * Run.Pas
                      : method == 1 ? kDaysPerYear * rungeMod().NextStep
                                    : 0.0;
    // The periodicity as it stood before this step's check, whose lines
    // follow with the next step.
    m_timeTexts.Hold(RunTimeFigures{Run.Time, periodicBefore, Run.Period, days}, RunCounter);
}

void MW::AskWhetherToGoOn()
{
    Run.AlreadyPosted = true;
    const std::uint64_t thisRun = RunCounter;
    const InterfaceTexts& texts = radud().texts();
    const int answer = userMessages().question(texts.Warning + QStringLiteral(" !"), texts.AllAreOutsideStr);
    if (RunCounter != thisRun)
        return;
    if (answer == radud().YesPressed)
        Run.Abort = false;
    else if (answer == radud().NoPressed)
        Run.Abort = true;
}

void MW::CheckIfPeriodic()
{
    if (Planet.size() < static_cast<std::size_t>(kBodyCount))
        return;
    if (::CheckIfPeriodic(Run, RunBodyPositions(Planet)))
        CompteurWin::instance().StackLinesWithPeriod();
}

void MW::CheckIfOutside()
{
    ::CheckIfOutside(Run, RunBodyPositions(Planet), SkyWidthPx(), SkyHeightPx());
}
