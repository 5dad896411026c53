// SPDX-License-Identifier: LicenseRef-proprietary
#include "TestInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace testinput {
namespace {

// Only bits 1, 2 and 4 count; 3 gives left and right, while 0 or 8 gives no button.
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

} // namespace

// Goes by sendEvent straight to this widget, with no grab or window involved; a move names no
// button of its own, only the held ones.
void move(QWidget* widget, QPoint pos, int buttons) {
    QMouseEvent event(QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)), Qt::NoButton,
                      qtButtons(buttons), Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void key(QWidget* widget, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) {
    // A handler of the press may delete the widget; the guard then turns null and no release is
    // sent.
    QPointer<QWidget> guard(widget);
    QKeyEvent down(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(widget, &down);
    if (!guard)
        return;
    QKeyEvent up(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(widget, &up);
}

void type(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        // The code is the upper-case character's, so "a" and "A" both send Qt::Key_A, only the
        // second with Shift; "!" gets no Shift.
        int qtKey = ch.toUpper().unicode();
        Qt::KeyboardModifiers mods = Qt::NoModifier;
        if (ch.isLetter() && ch.isUpper())
            mods = Qt::ShiftModifier;
        if (ch == ' ')
            qtKey = Qt::Key_Space;
        key(widget, qtKey, QString(ch), mods);
    }
}

} // namespace testinput
