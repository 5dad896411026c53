// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Frame.h"

namespace platform {

// The back colour is set only when one is given, and the font is applied after it.
Frame::Frame(Container* parent, const TwipsRect& rect, const QString& caption, std::optional<OleColor> back,
             const FontSpec& font)
    : Control(*parent, new QGroupBox(caption, parent->client()), rect) {
    if (back)
        setBackColor(*back);
    setFont(font);
}

// The frame takes its own place first, then its children, which are positioned inside it.
void Frame::relayout() {
    Control::relayout();
    relayoutChildren();
}

} // namespace platform
