#include "display/SizelessStateGuard.h"

#include "display/CompositorRequests.h"
#include "display/KeptWindowSize.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace {

constexpr Qt::WindowStates kBoth = Qt::WindowMaximized | Qt::WindowFullScreen;
// Longer than a compositor takes to answer a request.
constexpr int kAnswerMs = 300;

QWidget* WidgetOf(const QWindow& window)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == &window)
            return widget;
    }
    return nullptr;
}

// One of the two screen-filling states left for the other, which weston
// configures with no size.
bool OneOfTwoLeft(Qt::WindowStates old, Qt::WindowStates now)
{
    const Qt::WindowStates left = now & kBoth;
    return (old & kBoth) && (left == Qt::WindowMaximized || left == Qt::WindowFullScreen) && left != (old & kBoth);
}

} // namespace

SizelessStateGuard::SizelessStateGuard(QObject* parent)
    : QObject(parent)
    , m_wayland(OnWayland())
{
}

SizelessStateGuard::SizelessStateGuard(AsUnderWayland, QObject* parent)
    : QObject(parent)
    , m_wayland(true)
{
}

bool SizelessStateGuard::eventFilter(QObject* watched, QEvent* event)
{
    // Sent to a window (not to its widget) only when the window system
    // reports a state.
    if (!m_wayland || event->type() != QEvent::WindowStateChange || !watched->isWindowType())
        return QObject::eventFilter(watched, event);
    auto& window = *static_cast<QWindow*>(watched);
    QWidget* widget = WidgetOf(window);
    if (!widget || KeptWindowSize::KeepsItsSize(*widget))
        return QObject::eventFilter(watched, event);
    const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const Qt::WindowStates now = window.windowStates();
    if ((now & kBoth) == kBoth) {
        // Taking either state from these two makes weston configure the other
        // with no size, which a drawing under way when it comes would commit.
        // Full screen shows over maximised: maximised is given back at once.
        Hold(window, *widget);
        window.setWindowStates((now & ~Qt::WindowMaximized) | Qt::WindowFullScreen);
    } else if (OneOfTwoLeft(old, now)) {
        Hold(window, *widget);
        AskCompositorAgainFor(window, now & Qt::WindowMaximized ? Qt::WindowMaximized : Qt::WindowFullScreen);
    } else {
        Release(&window);
    }
    return QObject::eventFilter(watched, event);
}

void SizelessStateGuard::Hold(QWindow& window, QWidget& widget)
{
    Held& held = m_held[&window];
    held.widget = &widget;
    held.hold = ++m_holds;
    widget.setUpdatesEnabled(false);
    QTimer::singleShot(kAnswerMs, &widget, [this, target = &window, hold = held.hold] {
        const auto found = m_held.find(target);
        if (found != m_held.end() && found->second.hold == hold)
            Release(target);
    });
}

void SizelessStateGuard::Release(const QWindow* window)
{
    const auto found = m_held.find(window);
    if (found == m_held.end())
        return;
    QPointer<QWidget> widget = found->second.widget;
    m_held.erase(found);
    if (!widget)
        return;
    widget->setUpdatesEnabled(true);
    // At once and whole: what paces the window's drawing waits for the
    // compositor to show the drawing it held back.
    widget->repaint();
}
