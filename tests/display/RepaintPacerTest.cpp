#include "display/RepaintPacer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Long enough that requests made back to back fall within one frame on any
// machine that is not starved; where one is, each test still checks what
// the pacer promises for the pace at which its requests really came.
constexpr qint64 kFrameMs = 200;
constexpr qint64 kFrameNs = kFrameMs * 1000 * 1000;

// Counts its paints and notes when each came and what it covered, on the
// test's clock.
class CountingWindow : public QWidget {
public:
    explicit CountingWindow(const QElapsedTimer& clock) : m_clock(clock) {}

    int paints() const { return static_cast<int>(m_times.size()); }
    qint64 PaintedAtNs(int paint) const { return m_times.at(paint); }
    const QRegion& PaintedRegion(int paint) const { return m_regions.at(paint); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        m_times.push_back(m_clock.nsecsElapsed());
        m_regions.push_back(event->region());
    }

private:
    const QElapsedTimer& m_clock;
    std::vector<qint64> m_times;
    std::vector<QRegion> m_regions;
};

// Runs the event loop until done() holds, for at most five seconds.
template <typename Done>
bool ProcessUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Runs the event loop until no paint has come for two frames, so that what
// follows starts after a quiet spell, whatever was still on its way. The
// time is read before the events are processed: a test held up for longer
// than that has its held-back paints let through before it counts them.
bool WaitForQuiet(const CountingWindow& window)
{
    int seen = window.paints();
    QElapsedTimer sinceLastPaint, clock;
    sinceLastPaint.start();
    clock.start();
    while (clock.elapsed() < 5000) {
        const bool quietSoFar = sinceLastPaint.elapsed() > 2 * kFrameMs;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (window.paints() != seen) {
            seen = window.paints();
            sinceLastPaint.restart();
        } else if (quietSoFar) {
            return true;
        }
    }
    return false;
}

// Shows a paced window and waits until the paints that follow show() are over.
void ShowAndSettle(CountingWindow& window)
{
    window.resize(100, 100);
    RepaintPacer::Pace(window, kFrameMs);
    window.show();
    ASSERT_TRUE(ProcessUntil([&] { return window.paints() > 0; }));
    ASSERT_TRUE(WaitForQuiet(window));
}

// The first request paints at once; requests within the next frame are
// gathered into one paint, of all they asked for, once the frame has gone by.
TEST(RepaintPacer, GathersRequestsWithinAFrameIntoOnePaint)
{
    QElapsedTimer clock;
    clock.start();
    CountingWindow window(clock);
    RepaintPacer::Pace(window, kFrameMs);
    RepaintPacer::Pace(window); // a second call adds no second pacer
    EXPECT_EQ(window.findChildren<RepaintPacer*>().size(), 1);
    EXPECT_EQ(window.findChild<RepaintPacer*>()->FrameMs(), kFrameMs);
    ShowAndSettle(window);

    const int first = window.paints();
    // The pacer's frame starts after this instant, so requests made less
    // than a frame after it fall within that frame.
    const qint64 frameStart = clock.nsecsElapsed();
    window.update(QRect(0, 0, 10, 10));
    QCoreApplication::processEvents();
    ASSERT_EQ(window.paints(), first + 1);

    const QRect second(20, 20, 10, 10), third(40, 40, 10, 10);
    window.update(second);
    QCoreApplication::processEvents();
    window.update(third);
    QCoreApplication::processEvents();
    const bool withinTheFrame = clock.nsecsElapsed() - frameStart < kFrameNs;
    if (withinTheFrame) {
        EXPECT_EQ(window.paints(), first + 1);
    }
    ASSERT_TRUE(WaitForQuiet(window));

    if (withinTheFrame) {
        ASSERT_EQ(window.paints(), first + 2);
        EXPECT_TRUE(window.PaintedRegion(first + 1).contains(second));
        EXPECT_TRUE(window.PaintedRegion(first + 1).contains(third));
    }
    ASSERT_GE(window.paints(), first + 2);
    EXPECT_GE(window.PaintedAtNs(first + 1) - frameStart, kFrameNs);
}

// A repaint asked for at once still paints: at once after a quiet spell,
// at the end of the frame within one.
TEST(RepaintPacer, ImmediateRepaintsStillPaint)
{
    QElapsedTimer clock;
    clock.start();
    CountingWindow window(clock);
    ShowAndSettle(window);

    const int first = window.paints();
    const qint64 frameStart = clock.nsecsElapsed();
    window.repaint();
    EXPECT_EQ(window.paints(), first + 1);
    window.repaint();
    if (clock.nsecsElapsed() - frameStart < kFrameNs) {
        EXPECT_EQ(window.paints(), first + 1);
    }
    ASSERT_TRUE(ProcessUntil([&] { return window.paints() == first + 2; }));
    EXPECT_GE(window.PaintedAtNs(first + 1) - frameStart, kFrameNs);

    ASSERT_TRUE(WaitForQuiet(window));
    const int afterQuiet = window.paints();
    window.repaint();
    EXPECT_EQ(window.paints(), afterQuiet + 1);
}

} // namespace
