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

// Whether `window` opens over `below`, directly or through other windows.
bool IsTransientOf(const QWindow& window, const QWindow& below)
{
    for (const QWindow* parent = window.transientParent(); parent; parent = parent->transientParent()) {
        if (parent == &below)
            return true;
    }
    return false;
}

// Whether the modal window `modal` keeps the keys from `window`: an
// application-modal one from every window but its own transients (its menus
// and the boxes it opens), a window-modal one from the windows it opens over.
bool IsBlockedBy(const QWindow& window, const QWindow& modal)
{
    if (&window == &modal || IsTransientOf(window, modal))
        return false;
    if (modal.modality() == Qt::ApplicationModal)
        return true;
    return modal.modality() == Qt::WindowModal && IsTransientOf(modal, window);
}

} // namespace

DialogFocus::DialogFocus(QObject* parent)
    : QObject(parent)
{
    // A compositor may hand the keyboard back to the window a box opened
    // over (Qt asks for its window again whenever the keyboard reaches it,
    // and such a request can land after the box's own). The keys would then
    // go to a window the box blocks: the program would look frozen.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &DialogFocus::KeepKeyboardOnModal);
}

void DialogFocus::KeepKeyboardOnModal(QWindow* focus)
{
    QWindow* modal = QGuiApplication::modalWindow();
    if (focus && modal && modal->isExposed() && IsBlockedBy(*focus, *modal))
        modal->requestActivate();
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
