// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/SystemServices.h"

#include "platform/system/WaylandConnection.h"
#include "platform/system/WaylandSystemServices.h"
#include "platform/system/X11SystemServices.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <utility>

namespace platform::sys {
namespace {

// Builds on Qt's own xcb connection and the root window of the first screen in its setup; any
// missing piece falls back to the backend that does nothing.
std::unique_ptr<SystemServices> forX11() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::make_unique<NullSystemServices>();
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return std::make_unique<NullSystemServices>();
    return std::make_unique<X11SystemServices>(connection, screen->root);
}

// Only the display is required; a null seat is passed on and the key lock then binds a seat of its
// own.
std::unique_ptr<SystemServices> forWayland() {
    const WaylandConnection wayland = waylandConnection();
    if (!wayland.display)
        return std::make_unique<NullSystemServices>();
    return std::make_unique<WaylandSystemServices>(wayland.display, wayland.seat);
}

} // namespace

// Nothing is recorded unless the tool still runs and the backend shows its window, so on failure
// activated_ keeps the earlier tool.
bool SystemServices::activateTask(long taskId) {
    if (!launched_.running(taskId) || !showToolWindow(taskId))
        return false;
    activated_ = taskId;
    return true;
}

bool SystemServices::closeActivatedWindow() {
    // activated_ is cleared first, so a second call returns false; the window is tried before the
    // process is asked to end.
    const long tool = std::exchange(activated_, 0);
    if (!launched_.running(tool))
        return false;
    return closeToolWindow() || launched_.askToEnd(tool);
}

// Each tool is activated and then closed; if either step fails, its process is asked to end
// directly. The result says whether any tool ran, not whether all of them closed.
bool SystemServices::closeTools(const QString& commandLine) {
    const std::vector<long> tools = launched_.runningFor(commandLine);
    for (const long tool : tools)
        if (!(activateTask(tool) && closeActivatedWindow()))
            endTask(tool);
    return !tools.empty();
}

// Without a QGuiApplication there are no native interfaces to reach either backend.
std::unique_ptr<SystemServices> SystemServices::forThisDesktop() {
    if (!qGuiApp)
        return std::make_unique<NullSystemServices>();
    // "wayland" or "wayland-egl", as QT_QPA_PLATFORM may name it.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return forX11();
    if (platform.startsWith(QLatin1String("wayland")))
        return forWayland();
    return std::make_unique<NullSystemServices>();
}

} // namespace platform::sys
