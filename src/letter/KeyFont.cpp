// SPDX-License-Identifier: GPL-3.0-or-later
#include "letter/KeyFont.h"

#include "abc/Form1.h"
#include "platform/Label.h"

namespace {

// Italic and bold are turned off so that only the family changes the keys' look.
void dress(platform::Control& label, const QString& name) {
    label.setFontName(name);
    label.setFontItalic(false);
    label.setFontBold(false);
}

} // namespace

// The big label is dressed first, then every letter key and every number key.
void applyKeyFont(Form1& board, const QString& name) {
    dress(board.Label1, name);
    for (platform::Label* key : board.letterKeys())
        dress(*key, name);
    for (platform::Label* key : board.numberKeys())
        dress(*key, name);
}
