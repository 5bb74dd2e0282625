/*
 * Acts as the window's child and event filter. A request passes at once when a frame has gone by
 * since the last paint. Otherwise a single-shot timer waits out the rest of the frame, and Release
 * then sends one request itself, flagged so that the filter lets it pass.
 */
#include "display/RepaintPacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

int ScreenFrameMilliseconds()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double hz = screen ? screen->refreshRate() : 0.0;
    // The negated test also catches a refresh rate of NaN. At 60 Hz, floor(1000/60) gives 16; at
    // 20 Hz the result of 50 is clamped to 33.
    if (!(hz >= 1.0))
        return 16;
    return std::clamp(static_cast<int>(std::floor(1000.0 / hz)), 4, 33);
}

void RepaintPacer::Pace(QWidget& window, int frameMs)
{
    if (!window.findChild<RepaintPacer*>(QString(), Qt::FindDirectChildrenOnly))
        new RepaintPacer(&window, frameMs);
}

RepaintPacer::RepaintPacer(QWidget* window, int frameMs)
    : QObject(window)
    , m_window(window)
    , m_frameMs(frameMs)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RepaintPacer::Release);
    window->installEventFilter(this);
}

bool RepaintPacer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || event->type() != QEvent::UpdateRequest || m_releasing)
        return false;
    if (m_timer.isActive())
        return true;
    // An invalid clock means no paint has happened yet, so the wait is 0 and the paint goes
    // through at once. With frameMs 16 and 10 ms since the last paint, the wait is 6.
    const qint64 wait = m_sinceLastPaint.isValid() ? m_frameMs - m_sinceLastPaint.elapsed() : 0;
    if (wait <= 0) {
        m_sinceLastPaint.start();
        return false;
    }
    // Held back: the window keeps gathering dirty regions and sends no
    // further request until this one has been let through.
    m_timer.start(static_cast<int>(wait));
    return true;
}

void RepaintPacer::Release()
{
    m_releasing = true;
    m_sinceLastPaint.start();
    QEvent request(QEvent::UpdateRequest);
    // sendEvent delivers synchronously, so the flag covers only this request.
    QCoreApplication::sendEvent(m_window, &request);
    m_releasing = false;
}
