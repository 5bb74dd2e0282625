#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

// Works a modal window from inside its own event loop, as a user would once
// it is on screen: while it lives, the first time the event loop finds
// `window` shown, `work` runs once. A window the work left open is closed
// (for a dialog, as Escape would), so a test that fails never hangs.
class WorkWhenShown {
public:
    WorkWhenShown(QWidget& window, std::function<void()> work)
        : m_work(std::move(work))
    {
        m_poll.setInterval(0);
        QObject::connect(&m_poll, &QTimer::timeout, [this, &window] {
            if (!window.isVisible())
                return;
            m_poll.stop();
            ++m_runs;
            m_work();
            if (window.isVisible())
                window.close();
        });
        m_poll.start();
    }
    WorkWhenShown(const WorkWhenShown&) = delete;
    WorkWhenShown& operator=(const WorkWhenShown&) = delete;

    // How many times the work ran: 1 once the window was shown.
    int Runs() const { return m_runs; }

private:
    std::function<void()> m_work;
    QTimer m_poll;
    int m_runs = 0;
};
