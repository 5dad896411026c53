// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a test drives the classroom: the mouse and the keyboard as a child uses them. Tests never call a
// handler; they send input, and the boards answer it as they answer a real device.
//
// Input reaches the program two ways, and each function says which:
// - through the window, as the hardware delivers it: each event goes to the classroom's window with a
//   timestamp, and Qt does the rest (finds the widget under the pointer or with the focus, makes a
//   double-click of two quick presses), so a covered control really does not get the click;
// - to one control or board, straight to its widget: what a test of that control wants. A drag or
//   typing sends nothing at all to a control the child could not reach (hidden, disabled, or on a
//   hidden board).
// Keys are sent as a keyboard sends them: one press and release a key, Shift only as a modifier of an
// upper-case letter, never a Shift press of its own (QTest's key functions add those, and keep their
// own idea of which buttons are held, so the boards would see events a real device never sends).
#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace platform {
class Control;
class Form;
class TextBox;
} // namespace platform

namespace input {

// Through the window. Positions are in the given widget's pixels; `afterMs` is the time since the
// previous event, on one clock for every event, as a device's timestamps are.
void press(QWidget* widget, QPoint at, int afterMs = 1000);
void move(QWidget* widget, QPoint at, Qt::MouseButtons held, int afterMs = 20);
void release(QWidget* widget, QPoint at, int afterMs = 50);
// A press and release at the widget's centre.
void click(QWidget* widget, int afterMs = 1000);
// A key press and release, sent where the keyboard focus is.
void key(QWidget* anyWidgetOfTheWindow, int qtKey, const QString& text = {}, int afterMs = 200,
         Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// To one control or board. Positions are in twips of the control or of the board's client area;
// buttons are 1 left, 2 right, 4 middle, or-ed.
void mouseMove(platform::Control& control, int x, int y, int buttons = 0);
// Press on one control, release over the target: the control under the release sees the drop.
void dragTo(platform::Control& from, platform::Control& target);
// Types into the box as the keyboard does; the box takes the focus first, like a child's click.
void type(platform::TextBox& box, const QString& text);

void clickAt(platform::Form& board, int x, int y);
void mouseDownAt(platform::Form& board, int x, int y, int button = 1);
void mouseMoveAt(platform::Form& board, int x, int y, int buttons = 0);
void mouseUpAt(platform::Form& board, int x, int y, int button = 1);
// Keys go where the keyboard focus is, or to the board when nothing in it has the focus.
void typeKeys(platform::Form& board, const QString& text);
void pressKey(platform::Form& board, int qtKey, const QString& text = {});

// One key press and release straight to this widget, wherever the focus is (a menu that has popped up).
void sendKey(QWidget* widget, int qtKey, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace input
