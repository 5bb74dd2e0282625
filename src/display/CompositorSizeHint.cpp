#include "display/CompositorSizeHint.h"

#include <QGuiApplication>
#include <QWindow>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

#include <wayland-client.h>

#include <cstdint>

namespace {

// The numbers of the two requests in the xdg_toplevel interface of the
// stable xdg-shell protocol.
constexpr std::uint32_t kSetMaxSize = 7;
constexpr std::uint32_t kSetMinSize = 8;

void SendSize(wl_proxy* toplevel, std::uint32_t request, int width, int height)
{
    wl_proxy_marshal_flags(toplevel, request, nullptr, wl_proxy_get_version(toplevel), 0, width, height);
}

} // namespace

void TellCompositorItsOneSize(QWindow& window, const QSize& size)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    const QPlatformWindow* platformWindow = window.handle();
    if (!native || !platformWindow)
        return;
    auto* toplevel = static_cast<wl_proxy*>(native->nativeResourceForWindow("xdg_toplevel", &window));
    auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", &window));
    if (!toplevel || !surface)
        return;
    // The compositor measures a window with the title bar Qt draws for it.
    const QSize measured = QHighDpi::toNativePixels(size, &window).grownBy(platformWindow->frameMargins());
    if (size.isEmpty())
        return;
    SendSize(toplevel, kSetMinSize, measured.width(), measured.height());
    SendSize(toplevel, kSetMaxSize, measured.width(), measured.height());
    // As Qt applies the bounds it sends itself: the window's drawing stays
    // as it is, only the bounds are new.
    wl_surface_commit(surface);
}
