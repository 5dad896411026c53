// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/WaylandConnection.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <qpa/qplatformnativeinterface.h>

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#if QT_CONFIG(wayland)
// Set only for Qt 6.5 or later built with Wayland support; it selects the public lookup in
// waylandConnection.
#define PIPKIN_QT_NAMES_WAYLAND 1
#endif
#endif

namespace platform::sys {
namespace {

// Qt 6.4 names its display only through the platform plugin's private interface.
[[maybe_unused]] wl_display* privateDisplay() {
    // Null when the platform has no native interface or does not name a display.
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
}

} // namespace

// On the older path the seat is always null, so the key lock binds a seat of its own.
WaylandConnection waylandConnection() {
    if (!qGuiApp)
        return {};
#ifdef PIPKIN_QT_NAMES_WAYLAND
    auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    if (!wayland)
        return {};
    return {wayland->display(), wayland->seat()};
#else
    return {privateDisplay(), nullptr};
#endif
}

// A surface exists only once the window has a platform window; it is looked up through the
// platform's private interface.
wl_surface* waylandSurface(QWindow* window) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native || !window || !window->handle())
        return nullptr;
    return static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
}

} // namespace platform::sys
