// SPDX-License-Identifier: GPL-3.0-or-later
#include "Input.h"

#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "platform/TextBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
// QtGui's entry points for a window system's events, which QTest's own window functions use too;
// called directly so that the tests set the timestamps, and QTest adds no presses of its own.
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace input {
namespace {

// --- Through the window

// One clock for every event, as a device's timestamps are: Qt tells a double-click by them.
ulong clock = 1'000'000;
Qt::MouseButtons buttonsHeld;

void toWindow(QWidget* widget, QPoint at, QEvent::Type type, Qt::MouseButton button, int afterMs) {
    clock += ulong(afterMs);
    QWidget* top = widget->window();
    const QPoint local = widget->mapTo(top, at);
    qt_handleMouseEvent(top->windowHandle(), local, top->mapToGlobal(local), buttonsHeld, button, type, Qt::NoModifier,
                        int(clock));
    QCoreApplication::processEvents();
}

// --- Straight to one widget

Qt::MouseButton qtButton(int button) {
    switch (button) {
    case 2:
        return Qt::RightButton;
    case 4:
        return Qt::MiddleButton;
    default:
        return Qt::LeftButton;
    }
}

Qt::MouseButtons qtButtons(int buttons) {
    Qt::MouseButtons b;
    if (buttons & 1)
        b |= Qt::LeftButton;
    if (buttons & 2)
        b |= Qt::RightButton;
    if (buttons & 4)
        b |= Qt::MiddleButton;
    return b;
}

void sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void sendPress(QWidget* widget, QPoint pos, int button) {
    sendMouse(widget, QEvent::MouseButtonPress, pos, qtButton(button), qtButton(button));
}

void sendRelease(QWidget* widget, QPoint pos, int button) {
    sendMouse(widget, QEvent::MouseButtonRelease, pos, qtButton(button), Qt::NoButton);
}

void sendMove(QWidget* widget, QPoint pos, int buttons) {
    sendMouse(widget, QEvent::MouseMove, pos, Qt::NoButton, qtButtons(buttons));
}

void sendClick(QWidget* widget, QPoint pos) {
    QPointer<QWidget> guard(widget);
    sendPress(widget, pos, 1);
    if (guard) // a handler may have hidden or replaced what was clicked
        sendRelease(widget, pos, 1);
}

void sendType(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        int qtKey = ch.toUpper().unicode();
        Qt::KeyboardModifiers mods = Qt::NoModifier;
        if (ch.isLetter() && ch.isUpper())
            mods = Qt::ShiftModifier;
        if (ch == ' ')
            qtKey = Qt::Key_Space;
        sendKey(widget, qtKey, QString(ch), mods);
    }
}

// --- Controls and boards

using platform::Screen;

QPoint pixels(int x, int y) {
    return {Screen::toPixels(x), Screen::toPixels(y)};
}

bool childCanReach(const platform::Control& control) {
    return control.visible() && control.widget()->isVisibleTo(&control.form()) && control.enabled();
}

QWidget* keyTarget(platform::Form& board) {
    QWidget* focus = board.focusedWidget();
    return focus ? focus : board.client();
}

} // namespace

void press(QWidget* widget, QPoint at, int afterMs) {
    buttonsHeld |= Qt::LeftButton;
    toWindow(widget, at, QEvent::MouseButtonPress, Qt::LeftButton, afterMs);
}

void move(QWidget* widget, QPoint at, Qt::MouseButtons held, int afterMs) {
    buttonsHeld = held;
    toWindow(widget, at, QEvent::MouseMove, Qt::NoButton, afterMs);
}

void release(QWidget* widget, QPoint at, int afterMs) {
    buttonsHeld &= ~Qt::LeftButton;
    toWindow(widget, at, QEvent::MouseButtonRelease, Qt::LeftButton, afterMs);
}

void click(QWidget* widget, int afterMs) {
    const QPoint centre = widget->rect().center();
    press(widget, centre, afterMs);
    release(widget, centre, 50);
}

void key(QWidget* anyWidgetOfTheWindow, int qtKey, const QString& text, int afterMs, Qt::KeyboardModifiers modifiers) {
    clock += ulong(afterMs);
    QWindow* window = anyWidgetOfTheWindow->window()->windowHandle();
    qt_handleKeyEvent(window, QEvent::KeyPress, qtKey, modifiers, text);
    qt_handleKeyEvent(window, QEvent::KeyRelease, qtKey, modifiers, text);
    QCoreApplication::processEvents();
}

void mouseMove(platform::Control& control, int x, int y, int buttons) {
    sendMove(control.widget(), pixels(x, y), buttons);
}

void dragTo(platform::Control& from, platform::Control& target) {
    if (!childCanReach(from))
        return;
    QWidget* source = from.widget();
    sendPress(source, source->rect().center(), 1);
    // The dragged control holds the mouse, so the release goes to it, wherever the pointer is.
    const QPoint global = target.widget()->mapToGlobal(target.widget()->rect().center());
    QMouseEvent release(QEvent::MouseButtonRelease, source->mapFromGlobal(global), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(source, &release);
}

void type(platform::TextBox& box, const QString& text) {
    if (!childCanReach(box))
        return;
    box.setFocus();
    for (const QChar ch : text) {
        // The focus may move away while a key is handled: later keys follow it, as a keyboard's do.
        QWidget* target = box.form().focusedWidget();
        sendType(target ? target : box.widget(), QString(ch));
    }
}

void clickAt(platform::Form& board, int x, int y) {
    sendClick(board.client(), pixels(x, y));
}

void mouseDownAt(platform::Form& board, int x, int y, int button) {
    sendPress(board.client(), pixels(x, y), button);
}

void mouseMoveAt(platform::Form& board, int x, int y, int buttons) {
    sendMove(board.client(), pixels(x, y), buttons);
}

void mouseUpAt(platform::Form& board, int x, int y, int button) {
    sendRelease(board.client(), pixels(x, y), button);
}

void typeKeys(platform::Form& board, const QString& text) {
    // Each key goes where the focus is at that moment: a key's handler may move the focus.
    for (const QChar ch : text)
        sendType(keyTarget(board), QString(ch));
}

void pressKey(platform::Form& board, int qtKey, const QString& text) {
    sendKey(keyTarget(board), qtKey, text);
}

void sendKey(QWidget* widget, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) {
    QPointer<QWidget> guard(widget);
    QKeyEvent down(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(widget, &down);
    if (!guard)
        return;
    QKeyEvent up(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(widget, &up);
}

} // namespace input
