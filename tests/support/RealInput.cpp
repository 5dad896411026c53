// SPDX-License-Identifier: LicenseRef-proprietary
#include "RealInput.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace realinput {
namespace {
// One clock for every event, as a device's timestamps are: Qt tells a double-click by them.
ulong clock = 1'000'000;
// The left button while a press is not yet released, sent as the buttons down with each event;
// move replaces it with the caller's set.
Qt::MouseButtons buttonsHeld;

// Advances the shared clock, maps the point into the top-level window and hands the event to
// QtGui, which picks the widget; processEvents delivers it before returning. Example: a default
// press then release are stamped 1,001,000 and 1,001,050.
void mouse(QWidget* widget, QPoint at, QEvent::Type type, Qt::MouseButton button, int afterMs) {
    clock += ulong(afterMs);
    QWidget* top = widget->window();
    const QPoint local = widget->mapTo(top, at);
    qt_handleMouseEvent(top->windowHandle(), local, top->mapToGlobal(local), buttonsHeld, button, type, Qt::NoModifier,
                        int(clock));
    QCoreApplication::processEvents();
}
} // namespace

void press(QWidget* widget, QPoint at, int afterMs) {
    // The held set changes before the event is sent, so a press reports the left button down and a
    // release reports it up.
    buttonsHeld |= Qt::LeftButton;
    mouse(widget, at, QEvent::MouseButtonPress, Qt::LeftButton, afterMs);
}

void move(QWidget* widget, QPoint at, Qt::MouseButtons held, int afterMs) {
    buttonsHeld = held;
    mouse(widget, at, QEvent::MouseMove, Qt::NoButton, afterMs);
}

void release(QWidget* widget, QPoint at, int afterMs) {
    buttonsHeld &= ~Qt::LeftButton;
    mouse(widget, at, QEvent::MouseButtonRelease, Qt::LeftButton, afterMs);
}

void click(QWidget* widget, int afterMs) {
    const QPoint centre = widget->rect().center();
    press(widget, centre, afterMs);
    release(widget, centre, 50);
}

void key(QWidget* anyWidgetOfTheWindow, int qtKey, const QString& text, int afterMs, Qt::KeyboardModifiers modifiers) {
    // Key events carry no timestamp, but the clock still moves on so a later mouse event's time
    // counts from this key.
    clock += ulong(afterMs);
    QWindow* window = anyWidgetOfTheWindow->window()->windowHandle();
    qt_handleKeyEvent(window, QEvent::KeyPress, qtKey, modifiers, text);
    qt_handleKeyEvent(window, QEvent::KeyRelease, qtKey, modifiers, text);
    QCoreApplication::processEvents();
}

} // namespace realinput
