// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The X11 desktop: the key lock is a keyboard grab (X11KeyLock), a tool's window is the one whose
// process is the tool's, and a close request goes to exactly the tool window that was activated.
#include "platform/system/SystemServices.h"
#include "platform/system/X11KeyLock.h"
#include "platform/system/X11Windows.h"

#include <xcb/xcb.h>

namespace platform::sys {

class X11SystemServices : public SystemServices {
public:
    X11SystemServices(xcb_connection_t* connection, xcb_window_t root);

    void engageKeyLock(QWidget* window) override { keyLock_.engage(window); }
    void releaseKeyLock() override { keyLock_.release(); }
    bool keyLockEngaged() const override { return keyLock_.engaged(); }

    // Whether the keyboard is grabbed right now (tests).
    bool keyboardGrabbed() const { return keyLock_.grabbed(); }
    // How many times the lock has looked again at who has the keys and the focus (tests: a check that
    // the classroom left something alone waits for one of these instead of for a fixed time).
    int lockChecks() const { return keyLock_.checks(); }

protected:
    bool showToolWindow(long taskId) override;
    bool closeToolWindow() override;

private:
    // The lock asks the windows its questions: it goes first.
    X11Windows windows_;
    X11KeyLock keyLock_;
    xcb_window_t activated_ = XCB_NONE;
};

} // namespace platform::sys
