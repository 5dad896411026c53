// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/X11SystemServices.h"

namespace platform::sys {

X11SystemServices::X11SystemServices(xcb_connection_t* connection, xcb_window_t root)
    : windows_(connection, root), keyLock_(windows_) {}

bool X11SystemServices::showToolWindow(long taskId) {
    for (const xcb_window_t window : windows_.clientWindows())
        if (windows_.windowPid(window) == taskId && !windows_.isOurs(window)) {
            windows_.activate(window);
            activated_ = window;
            windows_.sync();
            return true;
        }
    return false;
}

bool X11SystemServices::closeToolWindow() {
    const xcb_window_t window = activated_;
    activated_ = XCB_NONE;
    // Only the tool window that was activated: never a board of the classroom, never a stranger.
    if (window == XCB_NONE || !windows_.exists(window) || windows_.isOurs(window) || !windows_.askToClose(window))
        return false;
    windows_.sync();
    return true;
}

} // namespace platform::sys
