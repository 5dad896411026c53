// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once
// Driving the controls and boards as a child would, through real input events: what a test does
// instead of calling a handler (a control's click() and dblClick() are the program's own). Positions
// are in twips of the control or of the board's client area.
#include <QString>

namespace platform {
class Control;
class Form;
class TextBox;
} // namespace platform

namespace drive {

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

} // namespace drive
