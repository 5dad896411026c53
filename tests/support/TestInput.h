// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once
// The keys and mouse moves of a child, as real Qt events sent to a widget; the presses and releases
// are the program's own (platform/UserInput.h). Sent as they are rather than through QTest's key and
// mouse functions: those add Shift presses of their own and keep their own idea of which buttons are
// held, and the boards would see events a keyboard and a mouse never send them.
#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace testinput {

// buttons: 1 left, 2 right, 4 middle, or-ed.
void move(QWidget* widget, QPoint pos, int buttons);
// One key press and release; text is what the key types ("b", "!"), empty for keys that type nothing.
void key(QWidget* widget, int qtKey, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types every character of text as its own key press and release.
void type(QWidget* widget, const QString& text);

} // namespace testinput
