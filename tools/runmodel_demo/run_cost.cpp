// What a running simulation costs, measured on the real main window with its
// time window and sprites at 1920 x 1080:
//   run_cost eight|intro|intro-default [seconds]   the figure-eight run or the
//       introduction (with the demos' largest spacecraft and two-pixel pens,
//       or as the program starts it: the screen's own factor, the orbital
//       station and one-pixel pens), driven by the 1 ms step timer for the
//       given seconds (10 by default),
//       then as long again stopped; prints steps per second, the surface's
//       paints per second and the pixels each covers, CPU per step (user +
//       system, every thread), the CPU while stopped and VmHWM.
//   run_cost check [steps] [shot.png]   the figure-eight for a fixed number of
//       steps (2000 by default), each followed by its repaint; prints a
//       checksum of what is on screen and whether it matches a full repaint
//       of the window, and saves the picture if a path is given. Exits 1 on a
//       mismatch, on a pixel left unpainted or when the window's pixels cannot
//       be read at the window's size.
//   run_cost check-intro [steps] [shot.png]   the same for the introduction,
//       whose bodies start at random places: only the comparison with a full
//       repaint says anything.
//   run_cost window-states   the figure-eight with its time window and the
//       About box over it, each asked (as the buttons of a title bar drawn
//       by the toolkit ask) to maximise, to go full screen and to minimise
//       while the run goes on; the minimised time window must be hidden and
//       come back with one show/hide command. Exits 1 when a window does not
//       keep its size or does not come back. A compositor that takes a request badly ends the
//       program with a protocol error instead.
//   run_cost compositor-states [seconds]   the figure-eight with, in turn, its
//       main window alone, its time window, the About box and a message box,
//       each shown for the given seconds (4 by default) while the run goes
//       on, with "ready <window>" on stdout when it is up: whoever drives the
//       compositor makes it maximise or fill the screen with the window
//       meanwhile (its own key bindings).
//       Says how often the compositor did so; exits 1 when it never did, or
//       when a window is not back in its normal state at its size or, beside
//       a window that is not modal, the main window not full screen again.
#include "DemoSettings.h"
#include "ProcessCost.h"
#include "app/App.h"
#include "display/CompteurWin.h"
#include "display/DialogFocus.h"
#include "display/KeptWindowSize.h"
#include "display/MW.h"
#include "display/SizelessStateGuard.h"
#include "display/UserMessages.h"
#include "settings/AboutWindow.h"

#include <QApplication>
#include <QBackingStore>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

constexpr QSize kScreen(1920, 1080);

// The main window over the whole 1920 x 1080 screen: full screen where the
// screen is that large, else (offscreen) a window of that size at 0, 0.
void ShowFullScreen(MW& mw)
{
    // Without a window manager (a bare Xvfb) full screen alone keeps the
    // window's size, so the geometry is set as well.
    mw.setGeometry(QRect(QPoint(0, 0), kScreen));
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->geometry().size() == kScreen)
        mw.showFullScreen();
    else
        mw.show();
    QApplication::processEvents();
    mw.SetSkyPicture();
    QApplication::processEvents();
}

void StartEight(MW& mw)
{
    mw.Timer1()->stop();
    mw.Run.TimerMayGo = false;
    mw.StartChenciner(); // the conditions dialog answers OK unchanged
    CompteurWin& time = CompteurWin::instance();
    time.move(1500, 60);
    time.show();
    QApplication::processEvents();
}

void Go(MW& mw)
{
    mw.Timer1()->start();
    mw.Run.TimerMayGo = true;
}

// Lets the event loop run for ms milliseconds, sleeping while it has nothing to do.
void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the paints of the drawing surface and the pixels they cover.
class PaintCounter : public QObject {
public:
    long paints = 0;
    double pixels = 0.0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<double>(r.width()) * r.height();
        }
        return false;
    }
};

int Measure(MW& mw, bool intro, double seconds)
{
    PaintCounter counter;
    mw.Win()->installEventFilter(&counter);
    if (intro)
        mw.InitIndroduction();
    else
        StartEight(mw);
    Go(mw);
    Wait(500); // the first frames show every sprite and the whole window

    const int ms = static_cast<int>(seconds * 1000.0);
    const auto stepsFrom = mw.Run.Index;
    const long paintsFrom = counter.paints;
    const double pixelsFrom = counter.pixels;
    const double cpuFrom = CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    Wait(ms);
    const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const double cpu = CpuSeconds() - cpuFrom;
    const double steps = static_cast<double>(mw.Run.Index - stepsFrom);
    const double paints = static_cast<double>(counter.paints - paintsFrom);
    const double pixels = counter.pixels - pixelsFrom;

    mw.Timer1()->stop();
    mw.Run.TimerMayGo = false;
    Wait(300);
    const double idleFrom = CpuSeconds();
    Wait(ms);
    const double idle = CpuSeconds() - idleFrom;

    std::printf("%s %s %dx%d: %.0f s, %.0f steps/s, %.0f paints/s (%.0f kpixel each), %.1f us CPU per step, %.1f %% of a core "
                "running, %.2f %% stopped, VmHWM %.1f MB (VmRSS %.1f MB)\n",
                intro ? "introduction" : "figure-eight", qPrintable(QGuiApplication::platformName()),
                mw.Win()->width(), mw.Win()->height(), wall, steps / wall, paints / wall, paints > 0 ? pixels / paints / 1000.0 : 0.0,
                steps > 0 ? cpu / steps * 1e6 : 0.0,
                cpu / wall * 100.0, idle / (ms / 1000.0) * 100.0, MemoryMegabytes(), MemoryMegabytes("VmRSS:"));
    return 0;
}

// What the window system was last given to show for the main window: its
// own grab where it can make one, else (Wayland grants no grabs) the
// window's backing store, which holds the pixels last handed over. Kept with
// its alpha: a pixel the program left unpainted is transparent there.
QImage OnScreen(MW& mw)
{
    const QImage grabbed = QGuiApplication::primaryScreen()->grabWindow(mw.winId()).toImage();
    if (!grabbed.isNull())
        return grabbed.convertToFormat(QImage::Format_ARGB32);
    QPaintDevice* store = mw.backingStore() ? mw.backingStore()->paintDevice() : nullptr;
    if (!store || store->devType() != QInternal::Image)
        return {};
    return static_cast<const QImage*>(store)->convertToFormat(QImage::Format_ARGB32);
}

long TransparentPixels(const QImage& image)
{
    long count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(row[x]) == 0 ? 1 : 0;
    }
    return count;
}

QByteArray Checksum(const QImage& image)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4));
    return hash.result().toHex().left(16);
}

int Check(MW& mw, bool intro, int steps, const QString& shot)
{
    if (intro)
        mw.InitIndroduction();
    else
        StartEight(mw);
    Go(mw);
    mw.Timer1()->stop();
    for (int i = 0; i < steps; ++i) {
        mw.Timer1_Action();
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
    Wait(100);
    const QImage stepped = OnScreen(mw);
    mw.Win()->update();
    mw.update();
    CompteurWin::instance().update();
    Wait(100);
    const QImage whole = OnScreen(mw);
    if (!shot.isEmpty())
        stepped.save(shot);
    const QSize expected = mw.size() * mw.devicePixelRatio();
    const long holes = TransparentPixels(stepped);
    const bool same = stepped == whole;
    std::printf("%s after %d steps on %s: %dx%d picture %s, %ld pixels left unpainted, %s a full repaint\n",
                intro ? "introduction" : "figure-eight", steps, qPrintable(QGuiApplication::platformName()),
                stepped.width(), stepped.height(), Checksum(stepped).constData(), holes, same ? "same as" : "DIFFERENT from");
    if (stepped.size() != expected) {
        std::printf("the picture should be %dx%d: the window's pixels could not be read\n", expected.width(), expected.height());
        return 1;
    }
    return same && holes == 0 ? 0 : 1;
}

// Asks `window` for each state in turn as a title bar's buttons do, the run
// going on between (so the window is drawn anew while the compositor
// answers); a minimised window is then brought back as the program does.
// Says what became of the window each time.
bool TryWindowStates(QWidget& window, const char* name, bool minimiseHides, const std::function<void()>& bringBack)
{
    bool kept = true;
    for (const Qt::WindowState asked : {Qt::WindowMaximized, Qt::WindowFullScreen, Qt::WindowMinimized}) {
        window.windowHandle()->setWindowStates(asked);
        for (int i = 0; i < 10; ++i) {
            window.update();
            Wait(50);
        }
        bool ok = true;
        if (asked == Qt::WindowMinimized) {
            ok = window.isVisible() != minimiseHides;
            std::printf("%s asked to minimise: %s\n", name, window.isVisible() ? "shown" : "hidden");
            bringBack();
            Wait(300);
        }
        // Laid out at one size: its bounds are that size again, and so is the window.
        const QSize size = window.minimumSize();
        ok = ok && window.isVisible() && window.maximumSize() == size && window.size() == size
            && !(window.windowState() & ~Qt::WindowActive);
        std::printf("%s asked %s%s: %s, %dx%d (laid out at %dx%d)%s\n", name,
                    asked == Qt::WindowMaximized ? "to maximise" : asked == Qt::WindowFullScreen ? "full screen" : "to minimise",
                    asked == Qt::WindowMinimized ? " and back" : "", window.isVisible() ? "shown" : "HIDDEN",
                    window.width(), window.height(), window.maximumWidth(), window.maximumHeight(), ok ? "" : ": WRONG");
        kept = kept && ok;
    }
    return kept;
}

int WindowStates(MW& mw)
{
    StartEight(mw);
    Go(mw);
    CompteurWin& time = CompteurWin::instance();
    // Minimised, the time window is hidden; the show/hide command, given
    // once, brings it back.
    const bool timeKept = TryWindowStates(time, "time window", true, [&time] { time.setVisible(!time.isVisible()); });
    AboutWindow about(&mw);
    about.Init();
    about.open();
    Wait(300);
    const bool aboutKept = TryWindowStates(about, "About box", false, [&about] {
        about.setWindowState(about.windowState() & ~Qt::WindowMinimized);
        about.show();
        about.raise();
        about.activateWindow();
    });
    about.close();
    Wait(100);
    return timeKept && aboutKept ? 0 : 1;
}

// Counts the screen-filling states the window system reports for a window:
// the program asks for none in this run, so each is the compositor's own.
class FilledCounter : public QObject {
public:
    int filled = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && watched->isWindowType()
            && (static_cast<QWindow*>(watched)->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            ++filled;
        return false;
    }
};

// Shows nothing itself: says `window` is up, lets the run go on for `ms` while
// the compositor is made to fill the screen with it, then says what became of
// it and of the main window, which must be full screen again.
bool LeftToTheCompositor(QWidget& window, const char* name, int ms)
{
    const QWidget& main = MW::instance();
    FilledCounter counter;
    window.windowHandle()->installEventFilter(&counter);
    std::printf("ready %s\n", name);
    std::fflush(stdout);
    for (int waited = 0; waited < ms; waited += 50) {
        window.update();
        Wait(50);
    }
    window.windowHandle()->removeEventFilter(&counter);
    const QSize size = window.minimumSize();
    const bool mainFull = main.windowHandle()->windowStates() & Qt::WindowFullScreen;
    // Full screen taken from the main window (sway) comes back only once a
    // modal window over it has closed.
    const bool mainAsItShouldBe = mainFull || window.windowModality() != Qt::NonModal;
    const bool ok = counter.filled > 0 && window.isVisible() && window.size() == size
        && window.maximumSize() == size && !(window.windowState() & ~Qt::WindowActive) && mainAsItShouldBe;
    std::printf("%s: filled the screen %d times by the compositor, now %s in state %d at %dx%d (bound to %dx%d);"
                " main window %sfull screen%s\n",
                name, counter.filled, window.isVisible() ? "shown" : "HIDDEN", static_cast<int>(window.windowState()),
                window.width(), window.height(), window.maximumWidth(), window.maximumHeight(),
                mainFull ? "" : "NOT ", ok ? "" : ": WRONG");
    std::fflush(stdout);
    return ok;
}

// The main window alone (the compositor's keys reach the window that has the
// keyboard): says it is up, lets the run go on for `ms`, then says what
// became of it and makes it full screen again.
bool MainLeftToTheCompositor(MW& mw, int ms)
{
    FilledCounter counter;
    mw.windowHandle()->installEventFilter(&counter);
    std::printf("ready main window\n");
    std::fflush(stdout);
    for (int waited = 0; waited < ms; waited += 50) {
        mw.update();
        Wait(50);
    }
    mw.windowHandle()->removeEventFilter(&counter);
    std::printf("main window: filled the screen %d times by the compositor, now in state %d%s\n", counter.filled,
                static_cast<int>(mw.windowHandle()->windowStates()), counter.filled > 0 ? "" : ": WRONG");
    std::fflush(stdout);
    mw.windowHandle()->setWindowStates(Qt::WindowFullScreen);
    Wait(500);
    return counter.filled > 0;
}

int CompositorStates(MW& mw, int seconds)
{
    const int ms = seconds * 1000;
    StartEight(mw);
    Go(mw);
    CompteurWin& time = CompteurWin::instance();
    time.hide();
    Wait(300);
    bool kept = MainLeftToTheCompositor(mw, ms);
    time.show();
    Wait(300);
    kept = LeftToTheCompositor(time, "time window", ms) && kept;
    {
        AboutWindow about(&mw);
        about.Init();
        about.open();
        Wait(300);
        kept = LeftToTheCompositor(about, "About box", ms) && kept;
        about.close();
        Wait(100);
    }
    // The box is modal, as the program's are: it is looked at from within.
    QTimer::singleShot(300, &mw, [&kept, ms] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            std::printf("message box: NOT SHOWN\n");
            kept = false;
            return;
        }
        kept = LeftToTheCompositor(*box, "message box", ms) && kept;
        box->close();
    });
    userMessages().warning(QStringLiteral("Orbivelle"), QStringLiteral("The compositor fills the screen with this box."));
    return kept ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // As the program does: every dialog asks for the keyboard, windows laid
    // out at one size keep it, and the main window outlives a screen-filling
    // state configured with no size.
    DialogFocus dialogFocus;
    KeptWindowSize keptWindowSize;
    SizelessStateGuard sizelessStateGuard;
    app.installEventFilter(&dialogFocus);
    app.installEventFilter(&keptWindowSize);
    app.installEventFilter(&sizelessStateGuard);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("eight");
    if (mode != "eight" && mode != "intro" && mode != "intro-default" && mode != "check" && mode != "check-intro"
        && mode != "window-states" && mode != "compositor-states") {
        std::fprintf(stderr, "usage: run_cost eight|intro|intro-default [seconds] | check|check-intro [steps] [shot.png]"
                             " | window-states | compositor-states [seconds]\n");
        return 2;
    }
    SetUpDemoSettings();
    if (mode == "intro-default") {
        App& settings = App::instance();
        settings.SetIntroductionDefaults();
        settings.ScreenFactor = App::ScreenFactorFor(kScreen.width(), kScreen.height());
        MW::instance().UseSettings(settings);
    }
    MW& mw = MW::instance();
    ShowFullScreen(mw);
    if (mode == "window-states")
        return WindowStates(mw);
    if (mode == "compositor-states")
        return CompositorStates(mw, argc > 2 ? std::max(1, std::atoi(argv[2])) : 4);
    if (mode.startsWith("check"))
        return Check(mw, mode == "check-intro", argc > 2 ? std::atoi(argv[2]) : 2000, argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    return Measure(mw, mode.startsWith("intro"), argc > 2 ? std::atof(argv[2]) : 10.0);
}
