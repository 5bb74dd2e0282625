#include "display/RepaintPacer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class CountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Runs the event loop until done() holds, for at most a second.
template <typename Done>
bool ProcessUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// The first request paints at once; requests within the next frame are
// gathered into one paint once the frame has gone by.
TEST(RepaintPacer, GathersRequestsWithinAFrameIntoOnePaint)
{
    CountingWindow window;
    window.resize(100, 100);
    RepaintPacer::Pace(window);
    RepaintPacer::Pace(window); // a second call adds no second pacer
    EXPECT_EQ(window.findChildren<RepaintPacer*>().size(), 1);
    window.show();
    ASSERT_TRUE(ProcessUntil([&] { return window.paints > 0; }));
    // Let a frame go by, so the next request is after a quiet spell.
    const int frame = window.findChild<RepaintPacer*>()->FrameMs();
    QElapsedTimer quiet;
    quiet.start();
    ProcessUntil([&] { return quiet.elapsed() > 2 * frame; });

    const int before = window.paints;
    window.update(QRect(0, 0, 10, 10));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.paints, before + 1);

    window.update(QRect(20, 20, 10, 10));
    QCoreApplication::processEvents();
    window.update(QRect(40, 40, 10, 10));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.paints, before + 1);
    EXPECT_TRUE(ProcessUntil([&] { return window.paints == before + 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.paints, before + 2);
}

// A repaint asked for at once still paints, at once after a quiet spell
// and at the end of the frame within one.
TEST(RepaintPacer, ImmediateRepaintsStillPaint)
{
    CountingWindow window;
    window.resize(100, 100);
    RepaintPacer::Pace(window);
    window.show();
    ASSERT_TRUE(ProcessUntil([&] { return window.paints > 0; }));
    int before = window.paints;
    window.repaint();
    window.repaint();
    EXPECT_TRUE(ProcessUntil([&] { return window.paints >= before + 1; }));
    before = window.paints;
    QElapsedTimer quiet;
    quiet.start();
    ProcessUntil([&] { return quiet.elapsed() > 100; });
    window.repaint();
    EXPECT_EQ(window.paints, before + 1);
}

} // namespace
