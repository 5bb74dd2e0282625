#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class QWidget;
class QWindow;

// The one place that answers the states the window system gives a window of
// the program that offers no maximise button (the dialogs, the message boxes,
// the time window): such a window keeps the size it is laid out at.
// Title bars that the toolkit draws itself (Wayland without server-side
// decorations) offer maximise and minimise whatever the window asks for, and
// compositors maximise or fill the screen with any window from their own key
// bindings. A compositor that has configured a screen-filling state insists
// that the window take the size it gave: a window that keeps its own is a
// protocol error, which ends the program. So, under Wayland, the window
// system's window is never bound to the widget's size (the compositor's size
// is always obeyed); when the window is reported filling the screen, the
// widget lets its bound go until the state it hands straight back is
// reported normal again, and any window the compositor took full screen
// from meanwhile (sway keeps one per screen) gets it back, once no modal
// window is open (the keyboard goes with full screen). Meanwhile the
// window draws nothing (its content at its own size when it does), since the
// compositor, with its own keys pressed in quick turns, may configure a
// screen-filling state that no size fits. In its normal state a window of
// one size tells the compositor that it takes no other, and where the
// compositor imposes another anyway (a tile, a resize), the window takes its
// own size back, so that it shows all of its content and declares what it
// draws. A tool window (the time window) asked to minimise is hidden
// instead, so the command that shows it brings it straight back.
// Installed once on the application, so windows made by Qt's static helpers
// are covered too.
class KeptWindowSize final : public QObject {
public:
    explicit KeptWindowSize(QObject* parent = nullptr);
    // Answers as under Wayland on any window system (for tests, which have
    // no compositor); what it would ask of the compositor is left unsaid.
    struct AsUnderWayland {};
    explicit KeptWindowSize(AsUnderWayland, QObject* parent = nullptr);
    ~KeptWindowSize() override;

    // Whether `widget` is a window laid out at one size, which maximise and
    // full screen never change.
    static bool KeepsItsSize(const QWidget& widget);

    // Told by a shown window of one size that has just set its size again
    // (the time window, when its lines change): under Wayland its window
    // system's window takes the compositor's size again at once, not only at
    // its next event, so that a screen-filling state configured meanwhile is
    // still obeyed.
    static void LaidOutAnew(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What is known of one watched window; dropped when the window goes.
    struct Answers {
        QPointer<QWidget> widget;
        // The widget's maximum while the compositor fills the screen with
        // the window, and whether it was its minimum too (a window of one
        // size, which may be laid out anew meanwhile).
        std::optional<QSize> heldMaximum;
        bool heldFixed = false;
        // When the screen was filled: a window that lost full screen since
        // (or just before) gets it back once the state is handed back.
        qint64 filledAt = 0;
        bool handBackQueued = false;
        // Whether the window draws nothing until it is reported normal, and
        // how many screen-filling states were reported.
        bool frozen = false;
        int reports = 0;
        // The states the window system last reported.
        Qt::WindowStates reported;
        bool sizeCheckQueued = false;
    };

    KeptWindowSize(bool wayland, QObject* parent);
    void Watch(QWidget& widget);
    void Forget(const QWindow* window);
    Answers* Find(const QWindow* window);
    void NoteFullScreen(QWindow& window, Qt::WindowStates old);
    void StateReported(QWindow& window);
    void StateChanged(QWindow& window);
    void HandBack(QWindow& window);
    void QueueSizeCheck(QWindow& window);
    // Calls `answer` for `window` once the events being delivered are done.
    void Queue(QWindow& window, void (KeptWindowSize::*answer)(QWindow&));
    void CheckSize(QWindow& window);
    void Freeze(Answers& answers);
    void ThawWhenSilent(QWindow& window, Answers& answers);
    void Thaw(Answers& answers);
    void Release(QWindow& window, Answers& answers);
    void GiveFullScreenBack();

    std::unordered_map<const QWindow*, Answers> m_windows;
    // Top-level windows whose full screen the window system took, and when.
    std::vector<std::pair<QPointer<QWindow>, qint64>> m_fullScreenLost;
    // Windows to be made full screen again once no modal window is open.
    std::vector<QPointer<QWindow>> m_fullScreenOwed;
    QElapsedTimer m_clock;
    bool m_wayland = false;
};
