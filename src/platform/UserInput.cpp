// SPDX-License-Identifier: LicenseRef-proprietary
#include "platform/UserInput.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace platform::input {
namespace {

// Button codes 2 and 4 map to the right and middle buttons; every other code, 1 included, is the
// left button.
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

void sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QPointer<QWidget> guard(widget);
    const QPointF local(pos);
    const QPointF global(widget->mapToGlobal(pos));
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    // sendEvent delivers synchronously, so the widget's handlers have run when this returns.
    QApplication::sendEvent(widget, &event);
}

} // namespace

void press(QWidget* widget, QPoint pos, int button) {
    // A press lists its button as held, and the matching release lists none.
    sendMouse(widget, QEvent::MouseButtonPress, pos, qtButton(button), qtButton(button));
}

void release(QWidget* widget, QPoint pos, int button) {
    sendMouse(widget, QEvent::MouseButtonRelease, pos, qtButton(button), Qt::NoButton);
}

void click(QWidget* widget, QPoint pos) {
    QPointer<QWidget> guard(widget);
    press(widget, pos, 1);
    if (guard) // a handler may have hidden or replaced what was clicked
        release(widget, pos, 1);
}

void doubleClick(QWidget* widget, QPoint pos) {
    QPointer<QWidget> guard(widget);
    // A real double click arrives as press, release, double-click, release; each later event is
    // sent only while the widget still exists.
    click(widget, pos);
    if (guard)
        sendMouse(widget, QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
    if (guard)
        release(widget, pos, 1);
}

} // namespace platform::input
