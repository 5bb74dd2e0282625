// What one tick of a run costs on a 1920 x 1080 drawing surface.
//
// BM_WholeRunStep: the program itself (its own start-up, a figure-eight run
// set up through its menu item and started with Go), then one step exactly as
// the step timer runs it: the integration, the trajectories drawn, the
// sprites moved, the time window's texts, and the repaint all that causes,
// handled and flushed by the event loop before the next step. Reports the
// heap allocations of a whole step (operator new, malloc, calloc, realloc).
//
// BM_TrajectoriesAndSprites: the drawing pass alone (argument 1: with the
// sprites placed; 0: the trajectories only), without the integration or the
// repaint.
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/ProgramStart.h"
#include "app/ShellSeams.h"
#include "display/UserMessages.h"
#include "dialogs/CIModifDlg.h"
#include "display/CompteurWin.h"
#include "display/MW.h"
#include "engine/DataPlanets.h"

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cmath>

#include "../tests/engine/CountingNew.h"

namespace {

constexpr QSize kSurface(1920, 1080);

// No box may wait for a user: every question is answered Yes.
class SilentMessages final : public UserMessages {
public:
    void warning(const QString&, const QString&) override { }
    void message(const QString&) override { }
    int question(const QString&, const QString&) override { return 6; }
};

// Counts the paints of the widget it watches.
class PaintCounter : public QObject {
public:
    long paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

void ReportAllocations(benchmark::State& state, long before)
{
    state.counters["allocs/step"] = benchmark::Counter(
        double(counting_new::allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_WholeRunStep(benchmark::State& state)
{
    SilentMessages messages;
    setUserMessages(&messages);
    CIModifDlg::ShowModalHook = [](CIModifDlg& dialog) { dialog.IsOk = true; };
    ShellSeams::AvailableScreenSize = [] { return QSize(1920, 1200); };
    ShellSeams::NetworkInterfaces = [] { return std::vector<ShellSeams::NetInterface>{}; };
    {
        ProgramStart program;
        program.PostOpen();
        QApplication::processEvents();
        MW& window = program.Window();
        window.showNormal();
        window.resize(kSurface + (window.size() - window.Win()->size()));
        QApplication::processEvents();

        MainMenuBar::instance().Item(QStringLiteral("CIChencinerMenu"))->trigger();
        MainMenuBar::instance().Item(QStringLiteral("ToolGo"))->trigger();
        // The timer's ticks are ours from here: each is one step, handled
        // like the real tick, with the event loop's work after it.
        window.Timer1()->stop();
        QApplication::processEvents();
        state.SetLabel(QStringLiteral("%1 x %2").arg(window.Win()->width()).arg(window.Win()->height()).toStdString());

        PaintCounter surfacePaints;
        window.Win()->installEventFilter(&surfacePaints);
        const long before = counting_new::allocations.load();
        for (auto _ : state) {
            window.Timer1_Action();
            QApplication::processEvents();
        }
        ReportAllocations(state, before);
        // One paint of the drawing surface per step shows the repaint was
        // flushed inside the step it belongs to.
        state.counters["paints/step"] = benchmark::Counter(
            double(surfacePaints.paints), benchmark::Counter::kAvgIterations);
        window.Win()->removeEventFilter(&surfacePaints);
        if (window.Run.Mode != 1 || !CompteurWin::instance().isVisible())
            state.SkipWithError("the run did not go");
        CompteurWin::instance().hide();
    }
    CIModifDlg::ShowModalHook = nullptr;
    ShellSeams::Reset();
    setUserMessages(nullptr);
}
BENCHMARK(BM_WholeRunStep)->Unit(benchmark::kMicrosecond);

void BM_TrajectoriesAndSprites(benchmark::State& state)
{
    App::instance().SkyBackgroundIsStandard = true;
    App::instance().ScreenFactor = 1.0;
    dataPlanets().Radius = {1.0, 0.8, 0.6};
    MW window;
    window.UseSettings(App::instance());
    window.resize(kSurface);
    window.show();
    QApplication::processEvents();
    window.SetSkyPicture();
    window.Run.NbrPlanets = 3;
    window.InitPlanetPictures(1.0);
    for (TPlanet& body : window.Planet)
        body.PixShape->UpdateShow();

    const bool placeSprites = state.range(0) != 0;
    double angle = 0.0;
    const long before = counting_new::allocations.load();
    for (auto _ : state) {
        angle += 0.01;
        for (std::size_t i = 0; i < window.Planet.size(); ++i) {
            const double r = 150.0 + 120.0 * static_cast<double>(i);
            window.Planet[i].Pos.Set(static_cast<int>(960 + r * std::cos(angle * (1.0 + i))),
                                     static_cast<int>(540 + r * std::sin(angle * (1.0 + i))));
        }
        window.DrawTrajectoriesOnBackDrop();
        if (placeSprites)
            window.PlaceSprites();
        for (TPlanet& body : window.Planet)
            body.LastPos.Set(body.Pos);
    }
    ReportAllocations(state, before);
    QApplication::processEvents();
}
BENCHMARK(BM_TrajectoriesAndSprites)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's start-up reads and writes preferences: a home of its own.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
