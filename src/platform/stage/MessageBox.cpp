// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {
// While true, show records each text here instead of opening a box. The list keeps growing until
// clearCaptured.
bool capturing = false;
QStringList shown;
} // namespace

void MessageBox::show(const QString& text) {
    if (capturing) {
        shown << text;
        return;
    }
    // The box is modal over the active window; exec blocks until OK is pressed.
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void MessageBox::captureForTests(bool capture) {
    capturing = capture;
}
QStringList MessageBox::captured() {
    return shown;
}
void MessageBox::clearCaptured() {
    shown.clear();
}

} // namespace platform
