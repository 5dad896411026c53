// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own Wayland connection, which the key lock shares: the display, the seat whose keyboard the
// shortcuts are held for, and each window's surface. Qt 6.5 and later hand out the display and the
// seat publicly; the only private lookups left are the display on older Qt and the surface.
struct wl_display;
struct wl_seat;
struct wl_surface;
class QWindow;

namespace platform::sys {

struct WaylandConnection {
    wl_display* display = nullptr; // null when the application is not a Wayland client
    wl_seat* seat = nullptr;       // null when Qt does not say: the key lock binds a seat of its own
};

WaylandConnection waylandConnection();
// Null while the window has no surface (not shown yet, or hidden).
wl_surface* waylandSurface(QWindow* window);

} // namespace platform::sys
