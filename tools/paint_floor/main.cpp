// The least a run of the program could cost on this display: a bare Qt
// window over the 1920 x 1080 screen, a 1 ms timer (the program's step
// timer), and one full-window repaint per screen frame (a picture of the
// window's size drawn whole, as the sky is). Runs for the given seconds (10
// by default) and prints timer ticks and paints per second, CPU per tick
// (user + system, every thread), the share of a core and VmHWM, in the
// terms run_cost uses.
#include "../runmodel_demo/ProcessCost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr QSize kScreen(1920, 1080);

class Surface : public QWidget {
public:
    Surface()
        : m_picture(kScreen, QImage::Format_RGB32)
    {
        m_picture.fill(QColor(10, 20, 60));
    }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, m_picture);
        ++paints;
    }

private:
    QImage m_picture;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    Surface window;
    window.setGeometry(QRect(QPoint(0, 0), kScreen));
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->geometry().size() == kScreen)
        window.showFullScreen();
    else
        window.show();
    const double hz = screen && screen->refreshRate() >= 1.0 ? screen->refreshRate() : 60.0;
    const int frameMs = static_cast<int>(std::floor(1000.0 / hz));

    // Settle, then measure from here.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000)
        app.processEvents(QEventLoop::AllEvents, 50);

    long ticks = 0;
    QElapsedTimer sincePaint;
    sincePaint.start();
    QTimer step;
    step.setTimerType(Qt::PreciseTimer);
    QObject::connect(&step, &QTimer::timeout, [&] {
        ++ticks;
        if (sincePaint.elapsed() >= frameMs) {
            sincePaint.restart();
            window.update();
        }
    });
    const int paintsBefore = window.paints;
    const double cpuBefore = CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    step.start(1);
    QTimer::singleShot(static_cast<int>(seconds * 1000), &app, &QApplication::quit);
    app.exec();
    const double elapsed = clock.elapsed() / 1000.0;
    const double cpu = CpuSeconds() - cpuBefore;
    std::printf("floor %dx%d: %.0f s, %.0f ticks/s, %.0f paints/s, %.1f us CPU per tick, %.1f %% of a core, "
                "VmHWM %.1f MB\n",
                window.width(), window.height(), elapsed, ticks / elapsed, (window.paints - paintsBefore) / elapsed,
                ticks ? cpu / ticks * 1e6 : 0.0, cpu / elapsed * 100.0, MemoryMegabytes());
    return 0;
}
