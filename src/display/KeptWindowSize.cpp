#include "display/KeptWindowSize.h"

#include "display/CompositorRequests.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr Qt::WindowStates kScreenFilling = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr QSize kUnbounded(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
// A compositor that keeps one full-screen window per screen (sway) takes
// full screen from the one that had it in the same breath as it fills the
// screen with another, the loss reported first: a loss this close before
// counts as one to the window that filled the screen.
constexpr qint64 kHandOverMs = 1000;
// Longer than a compositor takes to answer a request or to repeat a key.
constexpr int kAnswerMs = 300;

// A tool window (the time window) is one the program shows and hides by a
// command: minimised, it is hidden, so that the command brings it back. A
// dialog or a box is left to the compositor: hidden, it would be answered.
bool HidesWhenMinimised(const QWidget& widget)
{
    return widget.windowType() == Qt::Tool;
}

// Under Wayland the compositor's configured size is applied by the window
// system's window before the program hears of the state that comes with it;
// bound to the widget's size, it would answer a screen-filling state at that
// size. So it is never bound: the widget keeps its own bound, and so its size.
// Nor is it bound below: a compositor that frames a window by the size it
// last committed (sway) learns the window's own size only from a commit that
// changes it, so a smaller size it imposes is taken, then given back.
void LetWindowGo(QWindow& window)
{
    window.setMinimumSize(QSize(0, 0));
    window.setMaximumSize(kUnbounded);
}

bool Bound(const QWindow& window)
{
    return window.maximumSize() != kUnbounded || window.minimumSize() != QSize(0, 0);
}

// A window whose content a layout places keeps it at its own size in a
// larger one (the screen it fills), the room beyond left to its background:
// its layout places the content at that size and then no more while the
// window is larger. (A window that places its content itself keeps it so
// anyway.)
void KeepContentAtItsSize(QWidget& widget, const QSize& own)
{
    QLayout* layout = widget.layout();
    if (!layout)
        return;
    const bool atItsSize = widget.size() == own;
    if (atItsSize == layout->isEnabled())
        return;
    if (atItsSize) {
        layout->setEnabled(true);
        layout->update();
        return;
    }
    layout->setGeometry(QRect(QPoint(0, 0), own).marginsRemoved(widget.contentsMargins()));
    layout->setEnabled(false);
}

bool OfOneSize(const QWidget& widget)
{
    return widget.minimumSize() == widget.maximumSize();
}

// In its normal state a window may take the size it is laid out at: a
// compositor that imposes another there (a tile, a resize it does not bound)
// gets that size back, so that what the window declares is what it draws.
bool InItsNormalState(const QWindow& window, const QWidget& widget)
{
    return !(window.windowStates() & (kScreenFilling | Qt::WindowMinimized))
        && !(widget.windowState() & (kScreenFilling | Qt::WindowMinimized));
}

} // namespace

KeptWindowSize::KeptWindowSize(QObject* parent)
    : KeptWindowSize(OnWayland(), parent)
{
}

KeptWindowSize::KeptWindowSize(AsUnderWayland, QObject* parent)
    : KeptWindowSize(true, parent)
{
}

KeptWindowSize::KeptWindowSize(bool wayland, QObject* parent)
    : QObject(parent)
    , m_wayland(wayland)
{
    m_clock.start();
}

KeptWindowSize::~KeptWindowSize() = default;

bool KeptWindowSize::KeepsItsSize(const QWidget& widget)
{
    return widget.isWindow() && !(widget.windowFlags() & Qt::WindowMaximizeButtonHint)
        && (widget.windowType() == Qt::Dialog || widget.windowType() == Qt::Tool);
}

void KeptWindowSize::LaidOutAnew(QWidget& widget)
{
    QWindow* window = widget.windowHandle();
    if (!window || !OnWayland() || !KeepsItsSize(widget))
        return;
    LetWindowGo(*window);
    if (OfOneSize(widget) && InItsNormalState(*window, widget))
        TellCompositorItsOneSize(*window, widget.minimumSize());
}

bool KeptWindowSize::eventFilter(QObject* watched, QEvent* event)
{
    QWindow* window = nullptr;
    if (watched->isWindowType()) {
        window = static_cast<QWindow*>(watched);
        // Sent to the window (not to its widget) only when the window system
        // reports a state: the program's own requests reach the widget alone.
        if (event->type() == QEvent::WindowStateChange) {
            NoteFullScreen(*window, static_cast<QWindowStateChangeEvent*>(event)->oldState());
            if (Find(window)) {
                StateReported(*window);
                // A state reported again unchanged is not signalled.
                StateChanged(*window);
                QueueSizeCheck(*window);
            }
        } else if (event->type() == QEvent::Resize && Find(window)) {
            QueueSizeCheck(*window);
        }
    } else if (watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && KeepsItsSize(*widget))
            Watch(*widget);
        window = widget->isWindow() ? widget->windowHandle() : nullptr;
        // Once a modal window has gone, full screen owed comes back.
        if (event->type() == QEvent::Hide && widget->isWindow() && !m_fullScreenOwed.empty())
            QMetaObject::invokeMethod(this, [this] { GiveFullScreenBack(); }, Qt::QueuedConnection);
        if (event->type() == QEvent::Hide && window) {
            // Hidden, the window is asked nothing more: its bound comes back.
            if (Answers* answers = Find(window); answers && answers->widget == widget) {
                if (answers->heldMaximum)
                    Release(*window, *answers);
                Thaw(*answers);
            }
        }
    }
    // The widget binds its window system's window to its size again whenever
    // it is laid out anew: the window is let go again at its next event.
    if (m_wayland && window && Bound(*window) && Find(window)) {
        LetWindowGo(*window);
        // Letting it go told the compositor the window has no bounds.
        QueueSizeCheck(*window);
    }
    return QObject::eventFilter(watched, event);
}

KeptWindowSize::Answers* KeptWindowSize::Find(const QWindow* window)
{
    const auto found = m_windows.find(window);
    return found == m_windows.end() ? nullptr : &found->second;
}

void KeptWindowSize::Watch(QWidget& widget)
{
    QWindow* window = widget.windowHandle();
    if (!window)
        return;
    if (Answers* answers = Find(window)) {
        answers->widget = &widget;
    } else {
        m_windows[window].widget = &widget;
        connect(window, &QWindow::windowStateChanged, this, [this, window] { StateChanged(*window); });
        connect(window, &QObject::destroyed, this, [this, window] { Forget(window); });
    }
    if (m_wayland)
        LetWindowGo(*window);
}

// Queued: the window system applies a configured state and size in one go,
// drawing included, and the answer belongs after it.
void KeptWindowSize::QueueSizeCheck(QWindow& window)
{
    Answers* answers = Find(&window);
    if (!answers || std::exchange(answers->sizeCheckQueued, true))
        return;
    Queue(window, &KeptWindowSize::CheckSize);
}

void KeptWindowSize::Queue(QWindow& window, void (KeptWindowSize::*answer)(QWindow&))
{
    QMetaObject::invokeMethod(
        this, [this, answer, target = QPointer<QWindow>(&window)] { if (target) (this->*answer)(*target); },
        Qt::QueuedConnection);
}

// A window of one size in its normal state: the compositor is told that one
// size, and where it imposes another anyway (a tile, a resize it does not
// bound), the window takes its own back, so that it shows all of its content
// and declares what it draws. Queued after the imposed size was drawn once:
// a compositor that frames a window by the size it committed last (sway)
// frames it anew only when that size changes. Filling the screen, the window
// must take the compositor's size: its content stays at its own size there.
void KeptWindowSize::CheckSize(QWindow& window)
{
    Answers* answers = Find(&window);
    if (!answers)
        return;
    answers->sizeCheckQueued = false;
    QWidget* widget = answers->widget;
    // Filling the screen, the window's bound is let go for the while.
    if (!widget || !widget->isVisible() || !(answers->heldMaximum ? answers->heldFixed : OfOneSize(*widget)))
        return;
    const QSize own = widget->minimumSize();
    KeepContentAtItsSize(*widget, own);
    // Elsewhere the window system's window is bound to the widget's size, and
    // a window manager that imposes another would only impose it again.
    if (!m_wayland || answers->heldMaximum || answers->frozen || !InItsNormalState(window, *widget)
        || (answers->reported & kScreenFilling))
        return;
    TellCompositorItsOneSize(window, own);
    if (window.size() != own)
        window.resize(own);
}

void KeptWindowSize::Forget(const QWindow* window)
{
    m_windows.erase(window);
}

void KeptWindowSize::NoteFullScreen(QWindow& window, Qt::WindowStates old)
{
    if (!window.isTopLevel())
        return;
    const qint64 now = m_clock.elapsed();
    const bool anyHeld = std::any_of(m_windows.begin(), m_windows.end(),
                                     [](const auto& entry) { return entry.second.heldMaximum.has_value(); });
    std::erase_if(m_fullScreenLost, [&](const auto& loss) {
        return !loss.first || loss.first == &window || (!anyHeld && loss.second < now - kHandOverMs);
    });
    if ((old & Qt::WindowFullScreen) && !(window.windowStates() & Qt::WindowFullScreen))
        m_fullScreenLost.emplace_back(&window, now);
}

// A state the window system reports: the compositor's screen-filling size is
// obeyed, the widget letting its bound go; the normal state that answers the
// state handed back brings the bound back.
void KeptWindowSize::StateReported(QWindow& window)
{
    Answers& answers = *Find(&window);
    answers.reported = window.windowStates();
    QWidget* widget = answers.widget;
    if (!widget)
        return;
    if (!(window.windowStates() & kScreenFilling)) {
        if (answers.heldMaximum)
            Release(window, answers);
        Thaw(answers);
        return;
    }
    if (!answers.heldMaximum) {
        answers.heldMaximum = widget->maximumSize();
        answers.heldFixed = widget->maximumSize() == widget->minimumSize();
        answers.filledAt = m_clock.elapsed();
        widget->setMaximumSize(kUnbounded);
    }
    if (m_wayland) {
        Freeze(answers);
        ThawWhenSilent(window, answers);
    }
}

// A state asked of the window or reported by the window system: a
// screen-filling state is handed back, and a tool window's minimised one
// hides it. Queued: a report is delivered while the window system's state
// is applied, and a new request belongs after it.
void KeptWindowSize::StateChanged(QWindow& window)
{
    Answers* answers = Find(&window);
    if (!answers || !answers->widget || answers->handBackQueued)
        return;
    const Qt::WindowStates states = window.windowStates();
    if (!(states & kScreenFilling) && !((states & Qt::WindowMinimized) && HidesWhenMinimised(*answers->widget)))
        return;
    answers->handBackQueued = true;
    Queue(window, &KeptWindowSize::HandBack);
}

void KeptWindowSize::HandBack(QWindow& window)
{
    Answers* answers = Find(&window);
    if (!answers)
        return;
    answers->handBackQueued = false;
    QWidget* widget = answers->widget;
    if (!widget)
        return;
    const Qt::WindowStates states = window.windowStates() | widget->windowState();
    const bool hide = (states & Qt::WindowMinimized) && HidesWhenMinimised(*widget);
    const Qt::WindowStates given = kScreenFilling | (hide ? Qt::WindowMinimized : Qt::WindowNoState);
    // One request: the widget passes its state on to its window, and the
    // window system answers each request it gets.
    if (widget->windowState() & given)
        widget->setWindowState(widget->windowState() & ~given);
    else if (window.windowStates() & given)
        window.setWindowStates(window.windowStates() & ~given);
    if (!hide || !widget->isVisible())
        return;
    widget->hide();
    // Some window managers leave the keyboard with nobody after a minimise:
    // the command that shows the window again would not reach the program.
    if (QWidget* owner = widget->parentWidget(); owner && owner->isVisible())
        owner->activateWindow();
}

// From the moment the window system reports a screen-filling state until it
// reports the normal state again, the window draws nothing, so commits
// nothing: a compositor may configure a screen-filling state of no size at
// all, which no drawing fits, before its answer to the state handed back
// (weston does, when its own keys give and take one state while the other is
// under way). The state is drawn once first: weston answers a request only
// once the state it asks away was committed.
void KeptWindowSize::Freeze(Answers& answers)
{
    QWidget* widget = answers.widget;
    if (answers.frozen || !widget)
        return;
    widget->repaint();
    widget->setUpdatesEnabled(false);
    answers.frozen = true;
}

// A compositor that falls silent with the window still filling the screen
// (it refused the state handed back, or found nothing to configure) does not
// leave the window undrawn: the window is drawn in the state it was last
// given, and that state is handed back again.
void KeptWindowSize::ThawWhenSilent(QWindow& window, Answers& answers)
{
    QTimer::singleShot(kAnswerMs, answers.widget, [this, target = QPointer<QWindow>(&window), report = ++answers.reports] {
        Answers* answers = target ? Find(target) : nullptr;
        if (!answers || answers->reports != report || !answers->frozen || !answers->widget)
            return;
        Thaw(*answers);
        if (!(answers->reported & kScreenFilling))
            return;
        answers->widget->repaint();
        // Asked of the window itself: the widget believes the state gone.
        target->setWindowStates(target->windowStates() & ~kScreenFilling);
    });
}

void KeptWindowSize::Thaw(Answers& answers)
{
    if (!std::exchange(answers.frozen, false))
        return;
    if (answers.widget)
        answers.widget->setUpdatesEnabled(true);
}

void KeptWindowSize::Release(QWindow& window, Answers& answers)
{
    QWidget* widget = answers.widget;
    const QSize maximum = answers.heldFixed ? widget->minimumSize() : *answers.heldMaximum;
    const qint64 filledAt = answers.filledAt;
    answers.heldMaximum.reset();
    widget->setMaximumSize(maximum);
    if (m_wayland)
        LetWindowGo(window);
    // Laid out anew meanwhile, the window is given back its size from before
    // the screen was filled: it takes the new one once that has arrived.
    QMetaObject::invokeMethod(
        widget,
        [target = QPointer<QWidget>(widget)] {
            if (!target)
                return;
            const QSize fitted = target->size().expandedTo(target->minimumSize()).boundedTo(target->maximumSize());
            if (fitted != target->size())
                target->resize(fitted);
        },
        Qt::QueuedConnection);
    // Full screen back to the windows the compositor took it from for this one.
    for (const auto& [lost, at] : m_fullScreenLost) {
        if (lost && lost != &window && at >= filledAt - kHandOverMs)
            m_fullScreenOwed.emplace_back(lost);
    }
    std::erase_if(m_fullScreenLost, [&](const auto& loss) { return !loss.first || loss.second >= filledAt - kHandOverMs; });
    GiveFullScreenBack();
}

// A compositor gives the keyboard to a window made full screen (sway): while
// a modal window blocks it, the keys would go where nothing answers them.
// So full screen comes back once no modal window is open.
void KeptWindowSize::GiveFullScreenBack()
{
    if (QGuiApplication::modalWindow())
        return;
    for (const QPointer<QWindow>& owed : std::exchange(m_fullScreenOwed, {})) {
        if (owed && owed->isVisible() && !(owed->windowStates() & Qt::WindowFullScreen))
            owed->setWindowStates((owed->windowStates() & ~(Qt::WindowMaximized | Qt::WindowMinimized)) | Qt::WindowFullScreen);
    }
}
