#include "display/KeptWindowSize.h"

#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates kScreenFilling = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr QSize kUnbounded(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

// On a watched window: its widget; the widget's maximum size while it is let
// go for a maximise under way, and whether it was its minimum too (a window
// of one size, which may be laid out anew meanwhile); whether the compositor
// has filled the screen with the window since; how many normal states it
// reported before doing so.
constexpr char kWidget[] = "orbivelleKeptSizeWidget";
constexpr char kHeldMaximum[] = "orbivelleKeptSizeMaximum";
constexpr char kHeldFixed[] = "orbivelleKeptSizeFixed";
constexpr char kFilled[] = "orbivelleKeptSizeFilled";
constexpr char kNormalReports[] = "orbivelleKeptSizeNormalReports";

QWidget* WatchedWidget(const QWindow& window)
{
    return qobject_cast<QWidget*>(window.property(kWidget).value<QObject*>());
}

void RestoreMaximum(QWidget& widget, QWindow& window)
{
    if (!window.property(kHeldMaximum).isValid())
        return;
    const QSize maximum = window.property(kHeldFixed).toBool() ? widget.minimumSize()
                                                               : window.property(kHeldMaximum).toSize();
    for (const char* name : {kHeldMaximum, kHeldFixed, kFilled, kNormalReports})
        window.setProperty(name, QVariant());
    widget.setMaximumSize(maximum);
}

// A screen-filling state asked for, by the program or the title bar, before
// the window system has answered (or as it reports one): a window bound to
// its size lets the bound go, so that the size the compositor will impose can
// be obeyed.
void StateAsked(QWidget& widget, QWindow& window, Qt::WindowStates states)
{
    if (!(states & kScreenFilling) || window.property(kHeldMaximum).isValid() || widget.maximumSize() == kUnbounded)
        return;
    window.setProperty(kHeldMaximum, widget.maximumSize());
    window.setProperty(kHeldFixed, widget.maximumSize() == widget.minimumSize());
    widget.setMaximumSize(kUnbounded);
}

// A state the window system reports: a screen-filling one is handed back at
// once; the normal one that answers it brings the size's bound back. One
// normal state reported before the screen was filled may have been on its
// way before the request and changes nothing; a second one is a compositor
// that does not maximise the window (sway), and brings the bound back too.
void StateReported(QWidget& widget, QWindow& window, Qt::WindowStates states)
{
    if (states & kScreenFilling) {
        if (window.property(kHeldMaximum).isValid())
            window.setProperty(kFilled, true);
        // Queued: the report is delivered while the window system's state is
        // applied, and a new request belongs after it.
        QMetaObject::invokeMethod(
            &widget,
            [target = QPointer<QWidget>(&widget)] {
                if (target && (target->windowState() & kScreenFilling))
                    target->setWindowState(target->windowState() & ~kScreenFilling);
            },
            Qt::QueuedConnection);
        return;
    }
    if (!window.property(kHeldMaximum).isValid())
        return;
    const int reports = window.property(kNormalReports).toInt() + 1;
    window.setProperty(kNormalReports, reports);
    if (window.property(kFilled).toBool() || reports >= 2)
        RestoreMaximum(widget, window);
}

} // namespace

KeptWindowSize::KeptWindowSize(QObject* parent)
    : QObject(parent)
{
}

bool KeptWindowSize::KeepsItsSize(const QWidget& widget)
{
    return widget.isWindow() && !(widget.windowFlags() & Qt::WindowMaximizeButtonHint)
        && (widget.windowType() == Qt::Dialog || widget.windowType() == Qt::Tool);
}

bool KeptWindowSize::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (KeepsItsSize(*widget))
            Watch(*widget);
    } else if (event->type() == QEvent::WindowStateChange && watched->isWindowType()) {
        // Sent to the window (not to its widget) only when the window system
        // reports a state: the program's own requests reach the widget alone.
        auto* window = static_cast<QWindow*>(watched);
        if (QWidget* widget = WatchedWidget(*window))
            StateReported(*widget, *window, window->windowStates());
    } else if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        // Hidden, the window is asked nothing more: its bound comes back.
        auto* widget = static_cast<QWidget*>(watched);
        if (QWindow* window = widget->windowHandle(); window && WatchedWidget(*window) == widget)
            RestoreMaximum(*widget, *window);
    }
    return QObject::eventFilter(watched, event);
}

void KeptWindowSize::Watch(QWidget& widget)
{
    QWindow* window = widget.windowHandle();
    if (!window || WatchedWidget(*window))
        return;
    // The window is the widget's own: it goes with it, property and all.
    window->setProperty(kWidget, QVariant::fromValue<QObject*>(&widget));
    connect(window, &QWindow::windowStateChanged, this, [target = QPointer<QWidget>(&widget)](Qt::WindowState state) {
        if (target && target->windowHandle())
            StateAsked(*target, *target->windowHandle(), state);
    });
}
