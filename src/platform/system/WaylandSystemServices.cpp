// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/WaylandSystemServices.h"

#include "platform/system/ShortcutsQuestion.h"
#include "platform/system/WaylandConnection.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <cstdio>

namespace platform::sys {
namespace {
// Events for our queue are read off the socket by Qt, which then wakes the event loop; this timer only
// catches what arrives while the loop has no other reason to wake.
constexpr int dispatchMs = 250;

bool isShownTopLevel(const QWindow* window) {
    return window && window->isTopLevel() && window->isVisible() && window->isExposed() && window->handle();
}

bool isPopup(const QWindow* window) {
    return (window->flags() & Qt::Popup) == Qt::Popup;
}
} // namespace

WaylandSystemServices::WaylandSystemServices(wl_display* display, wl_seat* seat) : inhibitors_(display, seat) {
    dispatch_.setInterval(dispatchMs);
    connect(&dispatch_, &QTimer::timeout, this, [this] { inhibitors_.dispatch(); });
    if (auto* loop = QAbstractEventDispatcher::instance())
        connect(loop, &QAbstractEventDispatcher::awake, this, [this] {
            if (engaged_)
                inhibitors_.dispatch();
        });
    qApp->installEventFilter(this);
}

WaylandSystemServices::~WaylandSystemServices() {
    releaseKeyLock();
}

void WaylandSystemServices::engageKeyLock(QWidget*) {
    engaged_ = true;
    if (!inhibitors_.available()) {
        if (!toldOfLimits_)
            std::fputs("Pipkin's Classroom: this desktop does not let the classroom hold its shortcut keys; "
                       "the child can use them to leave the classroom.\n",
                       stderr);
        toldOfLimits_ = true;
        return;
    }
    // Where the desktop would put its question for every menu (closing the menu), menus do not ask:
    // the parent can use them, though the keys are not held while one is open.
    popupsAsk_ = !desktopAsksForEverySurface();
    if (!popupsAsk_ && !toldOfLimits_)
        std::fputs("Pipkin's Classroom: GNOME does not know this classroom by its desktop entry, or keeps no "
                   "permissions, so the keys are not held while a menu is open; the installed classroom has them "
                   "held.\n",
                   stderr);
    if (!toldOfLimits_)
        if (const std::optional<QString> note = shortcutsRefusalNote())
            std::fprintf(stderr, "Pipkin's Classroom: %s\n", qPrintable(*note));
    toldOfLimits_ = true;
    holdShownWindows();
    dispatch_.start();
}

void WaylandSystemServices::releaseKeyLock() {
    dispatch_.stop();
    inhibitors_.dropAll();
    engaged_ = false;
}

void WaylandSystemServices::holdShownWindows() {
    // Every window that shows, whichever the lock was engaged for: the key lock keeps working however
    // many windows the classroom shows.
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (mayHold(window))
            inhibitors_.hold(window, waylandSurface(window));
}

bool WaylandSystemServices::mayHold(const QWindow* window) const {
    return isShownTopLevel(window) && (popupsAsk_ || !isPopup(window));
}

bool WaylandSystemServices::eventFilter(QObject* watched, QEvent* event) {
    if (engaged_ && watched->isWindowType())
        follow(static_cast<QWindow*>(watched), event);
    return QObject::eventFilter(watched, event);
}

void WaylandSystemServices::follow(QWindow* window, QEvent* event) {
    switch (event->type()) {
    case QEvent::Expose:
        // A window has its surface once it is exposed; Qt may give it a new one after hiding it.
        if (mayHold(window))
            inhibitors_.hold(window, waylandSurface(window));
        else
            inhibitors_.drop(window);
        break;
    case QEvent::Hide:
        inhibitors_.drop(window);
        break;
    case QEvent::PlatformSurface:
        // The inhibitor goes before the surface it names.
        if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            inhibitors_.drop(window);
        break;
    default:
        break;
    }
}

bool WaylandSystemServices::showToolWindow(long) {
    // The compositor gives a tool's window the keys when it opens; raising it again is the compositor's
    // to do, and closing it is its process's.
    return true;
}

} // namespace platform::sys
