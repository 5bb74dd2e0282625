#include "RunModelFixture.h"
#include "support/ShownOnScreen.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

class RunPicture : public RunModelFixture {
protected:
    // What the window system was last given to show for the main window.
    QImage Shown() const
    {
        return ShownOnScreen(*mw);
    }
    // Lets any held-back paint through.
    static void Settle()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

// A run paints only what each step changed, a frame at a time; what ends up
// on screen is exactly what painting the whole window afresh gives.
TEST_F(RunPicture, PiecewisePaintsAddUpToTheWholePicture)
{
    mw->SetSkyPicture();
    mw->StartChenciner();
    Go();
    mw->Timer1()->stop();
    Settle();
    const QImage atStart = Shown();
    for (int i = 0; i < 400; ++i) {
        Ticks(1);
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    Settle();
    const QImage piecewise = Shown();
    mw->Win()->update();
    mw->update();
    Settle();
    EXPECT_NE(piecewise, atStart);
    EXPECT_TRUE(piecewise == Shown());
}

} // namespace
