// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the X server and the window manager say of the windows on the screen, and the two requests the
// classroom makes of another program's window: come to the front, and close. The window manager's
// properties are read with libxcb-ewmh and libxcb-icccm; their atoms are asked for once, together, the
// first time one is needed.
#include <QString>
#include <cstdlib>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace platform::sys {

// An XCB reply, freed as XCB asks.
struct FreeXcbReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using XcbReply = std::unique_ptr<Reply, FreeXcbReply>;

class X11Windows {
public:
    X11Windows(xcb_connection_t* connection, xcb_window_t root);
    ~X11Windows();
    X11Windows(const X11Windows&) = delete;
    X11Windows& operator=(const X11Windows&) = delete;

    xcb_connection_t* connection() const { return connection_; }
    xcb_window_t root() const { return root_; }

    // The windows the window manager manages; where none keeps that list, the top-level windows and,
    // under a reparenting manager, their children.
    std::vector<xcb_window_t> clientWindows();
    // The process a window says it belongs to; 0 when it says none.
    long windowPid(xcb_window_t window);
    // The running window manager's own name ("KWin", "Openbox"); empty without one that gives it.
    QString windowManagerName();
    xcb_window_t inputFocus();
    // XCB_NONE for the root and for a window that has gone.
    xcb_window_t parent(xcb_window_t window);
    bool exists(xcb_window_t window);
    // A window of the classroom itself: one of its own, or one of its process.
    bool isOurs(xcb_window_t window);
    // One of the classroom's own top-level windows, known without a round trip to the server.
    static bool isOurOwnWindow(xcb_window_t window);

    // Asks the window manager to make the window active, as a pager would, and raises it ourselves
    // for when no window manager runs.
    void activate(xcb_window_t window);
    // Sends the window the close request of its title bar's close button; false when it takes none.
    bool askToClose(xcb_window_t window);
    // A round trip: every request sent before it has been handled by the server when it returns.
    void sync();

private:
    struct Atoms;
    Atoms* atoms();
    QString windowTitle(xcb_window_t window);
    std::vector<xcb_window_t> topLevelWindows();

    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::unique_ptr<Atoms> atoms_;
    bool atomsAsked_ = false;
};

} // namespace platform::sys
