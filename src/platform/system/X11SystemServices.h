// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once
// The X11 desktop: an active keyboard grab keeps the window manager's shortcuts (Alt+Tab, Alt+F4,
// Super) from the desktop, tools run as processes whose id is the task id, and a close request goes
// to exactly the tool window that was activated. While the lock is engaged the classroom also keeps
// the input focus: a board it shows gets the keys even when the window manager declines to focus it.
#include "platform/system/SystemServices.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <map>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace platform::sys {

class X11SystemServices : public QObject, public SystemServices {
public:
    X11SystemServices(xcb_connection_t* connection, xcb_window_t root);
    ~X11SystemServices() override;

    void engageKeyLock(QWidget* window) override;
    void releaseKeyLock() override;
    bool keyLockEngaged() const override { return engaged_; }
    bool activateTask(long taskId) override;
    bool closeActivatedWindow() override;

    // Whether the keyboard is grabbed right now (tests).
    bool keyboardGrabbed() const { return grabbed_; }
    // How many times the lock has looked again at who has the keys and the focus (tests: a check that
    // the classroom left something alone waits for one of these instead of for a fixed time).
    int lockChecks() const { return lockChecks_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void grab();
    void grab(xcb_window_t focus);
    xcb_window_t inputFocus();
    void keepFocus(xcb_window_t focus);
    QWidget* frontWindow();
    bool focusIsElsewhere(xcb_window_t front, xcb_window_t focus);
    bool anotherProgramHasFocus(xcb_window_t focus);
    QWidget* grabWindow() const;
    QString windowManagerName();
    xcb_atom_t atom(const char* name);
    std::vector<xcb_window_t> clientWindows();
    std::vector<xcb_window_t> windowList(xcb_window_t window, xcb_atom_t property);
    long windowPid(xcb_window_t window);
    QString windowTitle(xcb_window_t window);
    bool exists(xcb_window_t window);
    bool isOurs(xcb_window_t window);
    bool isOurOwnWindow(xcb_window_t window);
    bool activate(xcb_window_t window);
    bool supportsDelete(xcb_window_t window);
    void sync();

    xcb_connection_t* connection_;
    xcb_window_t root_;
    QPointer<QWidget> lockWindow_;
    bool engaged_ = false;
    bool grabbed_ = false;
    xcb_window_t grabbedWindow_ = XCB_NONE;
    QTimer regrab_;
    int lockChecks_ = 0;
    // Our windows in the order they were shown; the last one still showing is in front.
    std::vector<QPointer<QWidget>> shown_;
    xcb_window_t activated_ = 0;
    std::map<std::string, xcb_atom_t, std::less<>> atoms_;
};

} // namespace platform::sys
