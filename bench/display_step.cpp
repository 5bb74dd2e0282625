// One drawing pass of a run step: three trajectory segments into the sky of
// a 1920 x 1080 surface, then the three sprites put over their positions.
#include "app/App.h"
#include "display/BundlePictures.h"
#include "display/MW.h"
#include "engine/DataPlanets.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void BM_TrajectoriesAndSprites(benchmark::State& state)
{
    App::instance().SkyBackgroundIsStandard = true;
    App::instance().ScreenFactor = 1.0;
    dataPlanets().Radius = {1.0, 0.8, 0.6};
    MW window;
    window.resize(1920, 1080);
    window.show();
    QApplication::processEvents();
    window.SetSkyPicture();
    window.Run.NbrPlanets = 3;
    window.InitPlanetPictures(1.0);
    for (TPlanet& body : window.Planet)
        body.PixShape->UpdateShow();

    // Argument 1: the whole pass; 0: the trajectory drawing alone.
    const bool placeSprites = state.range(0) != 0;
    double angle = 0.0;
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
    QApplication::processEvents();
}
BENCHMARK(BM_TrajectoriesAndSprites)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
