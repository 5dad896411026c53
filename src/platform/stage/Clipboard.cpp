// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform::clipboard {

void clear() {
    // The clipboard pointer is checked on every call: with none, clearing and setting do nothing.
    if (QClipboard* c = QGuiApplication::clipboard())
        c->clear();
}

void setText(const QString& text) {
    if (QClipboard* c = QGuiApplication::clipboard())
        c->setText(text);
}

// With no clipboard there is nothing to read, so this answers an empty string.
QString text() {
    const QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}

} // namespace platform::clipboard
