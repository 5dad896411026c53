// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/X11KeyLock.h"

#include "platform/system/KWinRules.h"
#include "platform/system/X11Windows.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform::sys {
namespace {
// Closing a popup menu drops the grab and other programs may take it; it is taken again this often.
constexpr int regrabMs = 250;
// A window manager focuses a newly mapped window within a few milliseconds; one that has not by now
// declined (focus-stealing rules can misjudge a window of the program that already has the focus).
constexpr int newWindowFocusMs = 100;

bool takesFocus(const QWidget* w) {
    return w && w->isWindow() && !w->windowFlags().testFlag(Qt::Popup) &&
           !w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

bool isPopup(const QObject* watched) {
    return watched->isWidgetType() && static_cast<const QWidget*>(watched)->windowFlags().testFlag(Qt::Popup);
}

bool contains(const std::vector<xcb_window_t>& windows, xcb_window_t window) {
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

bool atTheTop(xcb_window_t window, xcb_window_t root) {
    return window == XCB_NONE || window == XCB_INPUT_FOCUS_POINTER_ROOT || window == root;
}
} // namespace

X11KeyLock::X11KeyLock(X11Windows& windows) : windows_(windows) {
    regrab_.setInterval(regrabMs);
    // Four times a second, and cheaply: one question to the server while nothing changed.
    connect(&regrab_, &QTimer::timeout, this, [this] {
        const xcb_window_t focus = windows_.inputFocus();
        grab(focus);
        keepFocus(focus);
        ++checks_;
    });
    // Moving between boards moves the keys: the grab follows at once, not at the next tick.
    connect(qApp, &QApplication::focusWindowChanged, this, [this] { grab(); });
    qApp->installEventFilter(this);
}

X11KeyLock::~X11KeyLock() {
    release();
}

bool X11KeyLock::eventFilter(QObject* watched, QEvent* event) {
    const bool shown = event->type() == QEvent::Show;
    const bool hidden = event->type() == QEvent::Hide;
    // A menu takes the keyboard with a grab of its own and lets it go when it closes: ours is gone, and
    // is taken again the moment the menu has gone (Qt lets its grab go before the hide event), not a
    // tick later, when an Alt+Tab right after closing the menu would already have reached the desktop.
    if ((shown || hidden) && isPopup(watched)) {
        grabbed_ = false;
        if (hidden)
            grab();
    }
    // A grab ends with the window it is on going off the screen.
    if (hidden && watched->isWidgetType() && grabbedWindow_ != XCB_NONE &&
        static_cast<QWidget*>(watched)->internalWinId() == grabbedWindow_)
        grabbed_ = false;
    if (shown && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (takesFocus(w)) {
            std::erase_if(shown_, [w](const QPointer<QWidget>& p) { return !p || p == w; });
            shown_.emplace_back(w);
            QTimer::singleShot(newWindowFocusMs, this, [this] { keepFocus(windows_.inputFocus()); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void X11KeyLock::engage(QWidget* window) {
    // The grab belongs to a window of the X server, never to a widget inside one.
    lockWindow_ = window ? window->window() : nullptr;
    engaged_ = true;
    // KWin alone reads a shortcut (Super by itself) past the grab; its own rule keeps that one away.
    if (windows_.windowManagerName() == QLatin1String("KWin"))
        kwin::keepClassroomRule(QApplication::applicationName());
    grab();
    regrab_.start();
}

void X11KeyLock::release() {
    regrab_.stop();
    if (engaged_)
        ungrab();
    engaged_ = false;
}

void X11KeyLock::ungrab() {
    if (grabbed_) {
        xcb_ungrab_keyboard(windows_.connection(), XCB_CURRENT_TIME);
        xcb_flush(windows_.connection());
    }
    grabbed_ = false;
}

QWidget* X11KeyLock::grabWindow() const {
    // Keys go to the grab window, so it is the board the child is on; while none of ours is active,
    // the window asked for (the title screen behind the boards) or any of ours that shows.
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && takesFocus(active))
        return active;
    if (lockWindow_ && lockWindow_->isVisible())
        return lockWindow_;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !w->windowFlags().testFlag(Qt::Popup))
            return w;
    return nullptr;
}

void X11KeyLock::grab() {
    grab(windows_.inputFocus());
}

void X11KeyLock::grab(xcb_window_t focus) {
    // A popup menu holds its own grab while it is open; take the keyboard back once it closes.
    if (!engaged_ || QApplication::activePopupWidget())
        return;
    QWidget* window = grabWindow();
    // A tool the parent opened (the volume mixer, the mouse settings) has the focus: its keys are the
    // parent's and go to it, not to the board behind it. The grab comes back once the tool is left.
    if (!window || anotherProgramHasFocus(focus)) {
        ungrab();
        return;
    }
    // No other program can take an active grab from us; only our own menus, and the window it was on
    // going away, end it.
    const auto target = xcb_window_t(window->winId());
    if (grabbed_ && grabbedWindow_ == target)
        return;
    // Owner events: keys for the classroom's own windows still reach them as usual.
    xcb_connection_t* connection = windows_.connection();
    const auto cookie =
        xcb_grab_keyboard(connection, 1, target, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    const XcbReply<xcb_grab_keyboard_reply_t> reply{xcb_grab_keyboard_reply(connection, cookie, nullptr)};
    grabbed_ = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    grabbedWindow_ = target;
}

QWidget* X11KeyLock::frontWindow() {
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if (*it && (*it)->isVisible() && (*it)->windowHandle() && (*it)->windowHandle()->isExposed())
            return *it;
    return nullptr;
}

void X11KeyLock::keepFocus(xcb_window_t focus) {
    if (!engaged_ || QApplication::activePopupWidget())
        return;
    QWidget* front = frontWindow();
    // Asked of the X server, not of Qt: Qt can go on calling a board active while the focus sits
    // on a window behind it.
    if (!front || !focusIsElsewhere(xcb_window_t(front->winId()), focus))
        return;
    // Nobody has the keys, or a hidden board of ours still holds them: the child's next key press
    // would be lost, so the board in front takes them, as a window manager would have given them.
    xcb_connection_t* connection = windows_.connection();
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection, xcb_window_t(front->winId()), XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(front->winId()), XCB_CURRENT_TIME);
    xcb_flush(connection);
}

bool X11KeyLock::anotherProgramHasFocus(xcb_window_t focus) {
    if (focus == XCB_NONE || X11Windows::isOurOwnWindow(focus))
        return false;
    const std::vector<xcb_window_t> clients = windows_.clientWindows();
    for (xcb_window_t w = focus; !atTheTop(w, windows_.root()); w = windows_.parent(w)) {
        if (windows_.isOurs(w))
            return false;
        if (contains(clients, w))
            return true;
    }
    return false;
}

bool X11KeyLock::focusIsElsewhere(xcb_window_t front, xcb_window_t focus) {
    if (focus == front)
        return false;
    const std::vector<xcb_window_t> clients = windows_.clientWindows();
    // Walk up from the focused window: the front board (or a window inside it) has the keys; another
    // program's window has them because the parent chose it (a tool), and it keeps them.
    for (xcb_window_t w = focus; !atTheTop(w, windows_.root()); w = windows_.parent(w)) {
        if (w == front)
            return false;
        if (!windows_.isOurs(w) && contains(clients, w))
            return false;
    }
    return true;
}

} // namespace platform::sys
