// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FitToScreen.h"

#include "platform/Form.h"
#include "platform/Screen.h"

// Each edge is set from the size the board actually got, not the size asked for: on a screen 1024
// wide that grants 1024, left is (1024 − 1024) / 2 = 0.
void fitToScreen(platform::Form& board) {
    using platform::Screen;
    board.setWidth(100 * Screen::width());
    board.setHeight(100 * Screen::height());
    board.setLeft((Screen::width() - board.width()) / 2);
    board.setTop((Screen::height() - board.height()) / 2);
}
