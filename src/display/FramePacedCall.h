#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// Calls a function at most once per screen frame, however often it is
// asked for: the first request after a quiet spell calls at once, later ones
// within the same frame are gathered into one call when the frame is over.
class FramePacedCall : public QObject {
    Q_OBJECT
public:
    FramePacedCall(std::function<void()> call, QObject* parent);

    void Request();
    // Calls now if a call is waiting.
    void CallPending();

private:
    void Call();

    std::function<void()> m_call;
    int m_frameMs;
    bool m_pending = false;
    QTimer m_timer;
    QElapsedTimer m_sinceCall;
};
