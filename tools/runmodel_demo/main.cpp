// Sets the figure-eight preset up ("eight") or the introduction ("intro") on
// the shared main window, lets the 1 ms step timer run for a few seconds,
// then saves a grab of the screen to the path given (if any) and quits.
#include "DemoSettings.h"
#include "display/CompteurWin.h"
#include "display/MW.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool intro = argc > 1 && std::strcmp(argv[1], "intro") == 0;
    const QString shot = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    SetUpDemoSettings();

    MW& mw = MW::instance();
    mw.resize(1400, 850);
    mw.move(20, 20);
    mw.show();
    QApplication::processEvents();
    mw.SetSkyPicture();

    CompteurWin& time = CompteurWin::instance();
    if (intro) {
        mw.InitIndroduction();
    } else {
        mw.Timer1()->stop();
        mw.Run.TimerMayGo = false;
        mw.StartChenciner(); // the conditions dialog answers OK unchanged
        time.move(1040, 60);
        time.show();
    }
    // Go.
    mw.Timer1()->start();
    mw.Run.TimerMayGo = true;

    QTimer::singleShot(intro ? 5000 : 8000, &app, [&] {
        if (!shot.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(shot);
        app.quit();
    });
    return app.exec();
}
