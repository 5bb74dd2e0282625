/*
 * Requests mark a call pending: once a frame has passed since the last call it runs at once, else
 * one single-shot timer waits out the frame's remainder.
 */
#include "display/FramePacedCall.h"

#include "display/RepaintPacer.h"

#include <utility>

FramePacedCall::FramePacedCall(std::function<void()> call, QObject* parent)
    : QObject(parent)
    , m_call(std::move(call))
    , m_frameMs(ScreenFrameMilliseconds())
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FramePacedCall::Call);
}

void FramePacedCall::Request()
{
    m_pending = true;
    if (m_timer.isActive())
        return;
    // With a 16 ms frame and the last call 10 ms ago, the wait is 6 ms; before any call there is
    // none.
    const qint64 wait = m_sinceCall.isValid() ? m_frameMs - m_sinceCall.elapsed() : 0;
    if (wait <= 0)
        Call();
    else
        m_timer.start(static_cast<int>(wait));
}

void FramePacedCall::CallPending()
{
    if (m_pending)
        Call();
}

void FramePacedCall::Call()
{
    m_timer.stop();
    m_pending = false;
    m_sinceCall.start();
    m_call();
}
