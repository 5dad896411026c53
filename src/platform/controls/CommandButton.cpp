// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommandButton.h"

namespace platform {

CommandButton::CommandButton(Container* parent, const TwipsRect& rect, const QString& caption, const FontSpec& font)
    : Control(*parent, new QPushButton(caption, parent->client()), rect) {
    setFont(font);
    // Click runs on each clicked signal, which Qt emits for a completed press, not for the press
    // alone.
    QObject::connect(button(), &QPushButton::clicked, widget(), [this] { Click(); });
}

} // namespace platform
