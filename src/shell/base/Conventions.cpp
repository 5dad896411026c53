// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Conventions.h"

#include "platform/Control.h"
#include "platform/Files.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Pictures.h"

namespace conventions {

// Passes loadPicture's result straight back, so the caller learns whether the picture at nowDir
// joined with file was taken.
bool showTeddy(platform::Image& teddy, const QString& nowDir, const QString& file) {
    return teddy.loadPicture(platform::filePath(nowDir, file));
}

QCursor teddyPointer() {
    return platform::builtinCursor("teddy-pointer");
}
QCursor carPointer() {
    // Only the car pointer passes the {3, 3} pair to builtinCursor; the two teddy pointers use its
    // default.
    return platform::builtinCursor("car-pointer", {3, 3});
}
QCursor wavingTeddyPointer() {
    return platform::builtinCursor("waving-teddy-pointer");
}

void useCarPointer(platform::Control& goTo) {
    goTo.setMouseIcon(carPointer());
    goTo.setMousePointer(platform::pointerCustom);
}

void useTeddyPointer(platform::Form& board) {
    board.setMouseIcon(teddyPointer());
    board.setMousePointer(platform::pointerCustom);
}

void chooseArrowPointer(platform::Form& board) {
    board.setMousePointer(platform::pointerDefault);
}

void choosePointerFile(platform::Form& board, const QString& nowDir, const QString& file) {
    // The mode turns custom before the file is tried, so if loading fails the board shows the icon
    // it last had under a custom pointer. For example, after chooseArrowPointer the earlier teddy
    // comes back.
    board.setMousePointer(platform::pointerCustom);
    // loadCursor gives an empty optional when the file cannot be read, and then the icon is left
    // alone.
    if (const std::optional<QCursor> cursor = platform::loadCursor(platform::filePath(nowDir, file)))
        board.setMouseIcon(*cursor);
}

} // namespace conventions
