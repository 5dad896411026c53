// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The X11 key lock: an active keyboard grab keeps the window manager's shortcuts (Alt+Tab, Alt+F4,
// Super) from the desktop. While it is engaged the classroom also keeps the input focus: a board it
// shows gets the keys even when the window manager declines to focus it. A tool the parent opened
// keeps the keys while it has them.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <vector>
#include <xcb/xcb.h>

class QWidget;

namespace platform::sys {

class X11Windows;

class X11KeyLock : public QObject {
public:
    explicit X11KeyLock(X11Windows& windows);
    ~X11KeyLock() override;
    X11KeyLock(const X11KeyLock&) = delete;
    X11KeyLock& operator=(const X11KeyLock&) = delete;

    void engage(QWidget* window);
    void release();
    bool engaged() const { return engaged_; }
    // Whether the keyboard is grabbed right now.
    bool grabbed() const { return grabbed_; }
    // How many times the lock has looked again at who has the keys and the focus.
    int checks() const { return checks_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void grab();
    void grab(xcb_window_t focus);
    void ungrab();
    void keepFocus(xcb_window_t focus);
    QWidget* frontWindow();
    QWidget* grabWindow() const;
    bool focusIsElsewhere(xcb_window_t front, xcb_window_t focus);
    bool anotherProgramHasFocus(xcb_window_t focus);

    X11Windows& windows_;
    QPointer<QWidget> lockWindow_;
    bool engaged_ = false;
    bool grabbed_ = false;
    xcb_window_t grabbedWindow_ = XCB_NONE;
    QTimer regrab_;
    int checks_ = 0;
    // Our windows in the order they were shown; the last one still showing is in front.
    std::vector<QPointer<QWidget>> shown_;
};

} // namespace platform::sys
