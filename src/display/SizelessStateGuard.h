#pragma once

#include <QObject>
#include <QPointer>

#include <unordered_map>

class QWidget;
class QWindow;

// Under Wayland, keeps a window that may be resized (the main window) alive
// when the compositor takes one of two screen-filling states from it and
// leaves the other: weston then configures the state left with no size at
// all (when its own keys maximise and fill the screen in quick turns), which
// no drawing fits. Qt applies a configured state that comes while the window
// draws at the end of that drawing, which it then commits, before the
// program hears of the state: so a window reported both maximised and full
// screen draws nothing and gives maximised back at once (full screen shows
// over it), and a state left for the other is asked for again, which weston
// answers with its size. The window draws again at the answer, or after a
// while if the compositor says nothing. The windows of one size are answered
// by KeptWindowSize. Installed once on the application.
class SizelessStateGuard final : public QObject {
public:
    explicit SizelessStateGuard(QObject* parent = nullptr);
    // Answers as under Wayland on any window system (for tests, which have
    // no compositor); what it would ask of the compositor is left unsaid.
    struct AsUnderWayland {};
    explicit SizelessStateGuard(AsUnderWayland, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Hold(QWindow& window, QWidget& widget);
    void Release(const QWindow* window);

    // The windows drawing nothing until the compositor answers, each with
    // the number of its hold (a later hold outlives an earlier wait).
    struct Held {
        QPointer<QWidget> widget;
        int hold = 0;
    };
    std::unordered_map<const QWindow*, Held> m_held;
    int m_holds = 0;
    bool m_wayland = false;
};
