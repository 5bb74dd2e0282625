#include "display/CompositorRequests.h"

#include <QGuiApplication>
#include <QWindow>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

#include <wayland-client.h>

#include <cstdint>

namespace {

// The numbers of the requests in the xdg_toplevel interface of the stable
// xdg-shell protocol.
constexpr std::uint32_t kSetMaxSize = 7;
constexpr std::uint32_t kSetMinSize = 8;
constexpr std::uint32_t kSetMaximized = 9;
constexpr std::uint32_t kSetFullscreen = 11;

void* NativeResource(QWindow& window, const char* name)
{
    if (!window.handle() || !OnWayland())
        return nullptr;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? native->nativeResourceForWindow(name, &window) : nullptr;
}

wl_proxy* Toplevel(QWindow& window)
{
    return static_cast<wl_proxy*>(NativeResource(window, "xdg_toplevel"));
}

template <typename... Arguments>
void Send(wl_proxy* toplevel, std::uint32_t request, Arguments... arguments)
{
    wl_proxy_marshal_flags(toplevel, request, nullptr, wl_proxy_get_version(toplevel), 0, arguments...);
}

} // namespace

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void TellCompositorItsOneSize(QWindow& window, const QSize& size)
{
    wl_proxy* toplevel = Toplevel(window);
    auto* surface = static_cast<wl_surface*>(NativeResource(window, "surface"));
    if (!toplevel || !surface || size.isEmpty())
        return;
    // The compositor measures a window with the title bar Qt draws for it.
    const QSize measured = QHighDpi::toNativePixels(size, &window).grownBy(window.handle()->frameMargins());
    Send(toplevel, kSetMinSize, measured.width(), measured.height());
    Send(toplevel, kSetMaxSize, measured.width(), measured.height());
    // As Qt applies the bounds it sends itself: the window's drawing stays
    // as it is, only the bounds are new.
    wl_surface_commit(surface);
}

void AskCompositorAgainFor(QWindow& window, Qt::WindowState state)
{
    wl_proxy* toplevel = Toplevel(window);
    if (!toplevel)
        return;
    if (state == Qt::WindowMaximized)
        Send(toplevel, kSetMaximized);
    else if (state == Qt::WindowFullScreen)
        // On the output the compositor chooses.
        Send(toplevel, kSetFullscreen, static_cast<wl_proxy*>(nullptr));
}
