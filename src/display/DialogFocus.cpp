#include "display/DialogFocus.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// Set on a dialog's window between its show and its first exposure: asking
// before the window is on screen is refused by the compositor.
constexpr char kActivateWhenExposed[] = "orbivelleActivateWhenExposed";

bool IsShownDialog(const QWidget& widget)
{
    return widget.isWindow() && widget.windowType() == Qt::Dialog
        && !widget.testAttribute(Qt::WA_ShowWithoutActivating);
}

} // namespace

DialogFocus::DialogFocus(QObject* parent)
    : QObject(parent)
{
}

bool DialogFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (IsShownDialog(*widget) && widget->windowHandle())
            widget->windowHandle()->setProperty(kActivateWhenExposed, true);
    } else if (event->type() == QEvent::Expose && watched->isWindowType()) {
        auto* window = static_cast<QWindow*>(watched);
        if (window->isExposed() && window->property(kActivateWhenExposed).toBool()) {
            window->setProperty(kActivateWhenExposed, QVariant());
            // Not isActive(): a transient counts as active while the window
            // it opens over has the focus, which is the very case to mend.
            if (QGuiApplication::focusWindow() != window)
                window->requestActivate();
        }
    }
    return QObject::eventFilter(watched, event);
}
