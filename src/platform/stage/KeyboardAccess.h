// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A parent's keyboard on every board: Tab and Shift+Tab walk the board's controls in the order they
// were built, F10 or Alt pressed and released alone opens the board's menu bar (and closes an open
// menu), and a typed character follows the focus when the board's own key handler moved it.
// The stage asks it about every event of the application, after the board's own key handling.
class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace platform {

class KeyboardAccess {
public:
    // Whether the event is taken, as an event filter answers.
    bool filter(QObject* watched, QEvent* event);

private:
    bool keyPress(QWidget* receiver, QKeyEvent* key);
    bool altAlone_ = false;
};

} // namespace platform
