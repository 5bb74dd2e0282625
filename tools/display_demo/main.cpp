// Three bodies on circles of their own over the standard sky, a few hundred
// steps of trajectory, the time window with its lines; quits by itself after
// a few seconds (or at once with a screenshot path given: it saves a grab).
#include "app/App.h"
#include "display/CompteurWin.h"
#include "display/MW.h"
#include "display/TimeWindowTexts.h"
#include "engine/DataPlanets.h"
#include "i18n/RadudBasic.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cmath>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // English, the standard sky, a screen factor of 1 and three radii are all set before the main
    // window reads its settings.
    radud().Langage = 0;
    radud().SetLangage();
    App::instance().SkyBackgroundIsStandard = true;
    App::instance().ScreenFactor = 1.0;
    dataPlanets().Radius = {1.6, 1.0, 0.7};

    MW& mw = MW::instance();
    mw.UseSettings(App::instance());
    mw.resize(1400, 850);
    mw.move(40, 40);
    mw.show();
    // Lets pending events run after show, before the sky picture is set and the drawing area's
    // size is read below.
    QApplication::processEvents();
    mw.SetSkyPicture();
    mw.Run.NbrPlanets = 3;
    mw.Run.Mode = 1;
    mw.InitPlanetPictures(1.0);
    for (TPlanet& body : mw.Planet)
        body.Traj.PenSize = 2;

    // Each body moves around the centre of the drawing area on an ellipse flattened to 0.8
    // vertically, starting at a phase of i radians.
    const double cx = mw.Win()->width() / 2.0;
    const double cy = mw.Win()->height() / 2.0;
    const double radius[] = {120.0, 230.0, 340.0};
    const double speed[] = {1.0, -0.7, 0.45};
    // There are 301 steps with angle step × 0.012, so the last step reaches 3.6 radians before
    // each body's speed factor is applied. The negative speed runs the middle body the other way.
    for (int step = 0; step <= 300; ++step) {
        const double a = step * 0.012;
        for (std::size_t i = 0; i < 3; ++i) {
            TPlanet& body = mw.Planet[i];
            body.Pos.Set(static_cast<int>(std::lround(cx + radius[i] * std::cos(speed[i] * a + i))),
                         static_cast<int>(std::lround(cy + 0.8 * radius[i] * std::sin(speed[i] * a + i))));
            // On the first step the last position equals the current one, so no jump from an
            // earlier spot is drawn.
            if (step == 0)
                body.LastPos.Set(body.Pos);
        }
        mw.DrawTrajectoriesOnBackDrop();
        mw.PlaceSprites();
        // LastPos is updated only after drawing and placing, so each step's drawing still sees the
        // previous position.
        for (TPlanet& body : mw.Planet) {
            body.LastPos.Set(body.Pos);
            body.PixShape->UpdateShow();
        }
    }

    CompteurWin& time = CompteurWin::instance();
    // Fills the time window with sample values, formatted through TimeWindowTexts.
    const TimeWindowTexts texts{radud().texts()};
    time.StackLinesWithPeriod();
    time.EFTime()->setText(texts.Time(3.6));
    time.LabelPeriodic()->setText(radud().texts().PeriodicMotion);
    time.LabelPeriode()->setText(texts.Period(3.21));
    time.LabelPas()->setText(texts.Step(0.36525));
    time.LabelCondition()->setText(radud().texts().LagrangeConditions);
    time.STMousePos()->setText(texts.MousePosition(1.25, -0.5));
    time.move(60, 80);
    time.show();

    // Quits by itself after six seconds.
    QTimer::singleShot(6000, &app, &QApplication::quit);
    return app.exec();
}
