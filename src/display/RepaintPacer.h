#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

// One frame of the primary screen in milliseconds (60 Hz where the screen
// does not say).
int ScreenFrameMilliseconds();

// Paints a top-level window at most once per screen frame. A run moves its
// sprites and draws its trajectories every millisecond; painting each step
// would copy and blend the same pixels many times between two frames of the
// screen, costing most of a core. The pacer holds the window's update
// requests back until a frame has gone by since the last paint, then lets
// one through: the dirty regions gathered meanwhile are painted together,
// showing the latest step. A request after a quiet spell paints at once.
class RepaintPacer : public QObject {
    Q_OBJECT
public:
    // Paces window's paints from now on, one at most every frameMs; a window
    // already paced keeps its pacer.
    static void Pace(QWidget& window, int frameMs = ScreenFrameMilliseconds());

    // The shortest time between two paints, in milliseconds.
    int FrameMs() const { return m_frameMs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RepaintPacer(QWidget* window, int frameMs);
    void Release();

    QWidget* m_window;
    int m_frameMs;
    QTimer m_timer;
    QElapsedTimer m_sinceLastPaint;
    bool m_releasing = false;
};
