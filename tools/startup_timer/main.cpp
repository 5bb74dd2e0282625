// The program's own start-up (the same ProgramStart as main), watched from
// outside: the first paint of the drawing surface after the introduction's
// first frame ends the run.
#include "app/ProgramStart.h"
#include "display/MW.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

long long NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(MW& window) : m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool result = QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Paint && !m_done && m_window.Run.Mode == 0
            && m_window.Run.Index >= 1) {
            m_done = true;
            std::printf("%lld\n", NowNs());
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return result;
    }

private:
    MW& m_window;
    bool m_done = false;
};

} // namespace

int main(int argc, char** argv)
{
    const long long entry = NowNs();
    QApplication qtApp(argc, argv);
    const long long qtReady = NowNs();
    ProgramStart program;
    MW& window = program.Window();

    FirstFrameWatch watch(window);
    window.Win()->installEventFilter(&watch);

    const long long windowReady = NowNs();
    program.PostOpen();
    // Runs right after the open event, which was posted first.
    long long openDone = 0;
    QTimer::singleShot(0, &qtApp, [&] { openDone = NowNs(); });
    const int code = qtApp.exec();
    // Milestones after the first line, on standard error, in ms from main's entry.
    std::fprintf(stderr, "QApplication %.1f ms, windows %.1f ms, open event done %.1f ms\n",
                 (qtReady - entry) / 1e6, (windowReady - entry) / 1e6, (openDone - entry) / 1e6);
    std::fprintf(stderr, "main entered at %lld\n", entry);
    return code;
}
