// SPDX-License-Identifier: LicenseRef-proprietary
#include "Drive.h"

#include "TestInput.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "platform/TextBox.h"
#include "platform/UserInput.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace drive {
namespace {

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

void mouseMove(platform::Control& control, int x, int y, int buttons) {
    testinput::move(control.widget(), pixels(x, y), buttons);
}

void dragTo(platform::Control& from, platform::Control& target) {
    if (!childCanReach(from))
        return;
    QWidget* source = from.widget();
    platform::input::press(source, source->rect().center(), 1);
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
        testinput::type(target ? target : box.widget(), QString(ch));
    }
}

void clickAt(platform::Form& board, int x, int y) {
    platform::input::click(board.client(), pixels(x, y));
}

void mouseDownAt(platform::Form& board, int x, int y, int button) {
    platform::input::press(board.client(), pixels(x, y), button);
}

void mouseMoveAt(platform::Form& board, int x, int y, int buttons) {
    testinput::move(board.client(), pixels(x, y), buttons);
}

void mouseUpAt(platform::Form& board, int x, int y, int button) {
    platform::input::release(board.client(), pixels(x, y), button);
}

void typeKeys(platform::Form& board, const QString& text) {
    // Each key goes where the focus is at that moment: a key's handler may move the focus.
    for (const QChar ch : text)
        testinput::type(keyTarget(board), QString(ch));
}

void pressKey(platform::Form& board, int qtKey, const QString& text) {
    testinput::key(keyTarget(board), qtKey, text);
}

} // namespace drive
