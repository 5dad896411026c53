// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Label.h"

#include "platform/Screen.h"

namespace platform {

// Plain text keeps markup in captions showing as written; captions wrap unless the label grows
// with its text.
Label::Label(Container* parent, const TwipsRect& rect, const QString& caption, std::optional<OleColor> back,
             const FontSpec& font, Align align)
    : Control(*parent, new QLabel(parent->client()), rect) {
    label()->setTextFormat(Qt::PlainText);
    label()->setWordWrap(true);
    label()->setText(caption);
    if (back)
        setBackColor(*back);
    setFont(font);
    setAlignment(align);
}

void Label::setCaption(const QString& caption) {
    label()->setText(caption);
    if (autoSize_)
        grow();
}

// Growing turns wrapping off, so adjustSize sizes the label to its longest line instead of
// wrapping it.
void Label::setAutoSize(bool grow_) {
    autoSize_ = grow_;
    label()->setWordWrap(!grow_);
    if (grow_)
        grow();
}

void Label::setAlignment(Align align) {
    const Qt::Alignment h = align == Align::center  ? Qt::AlignHCenter
                            : align == Align::right ? Qt::AlignRight
                                                    : Qt::AlignLeft;
    // Text always starts at the top; only the horizontal alignment changes.
    label()->setAlignment(h | Qt::AlignTop);
}

void Label::setBorder(bool border) {
    label()->setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

// After the base relayout places the label, a growing label takes its text's size again.
void Label::relayout() {
    Control::relayout();
    if (autoSize_)
        grow();
}

// adjustSize sizes the widget to its text; takeSizeFromWidget then takes that size back for the
// control.
void Label::grow() {
    label()->adjustSize();
    takeSizeFromWidget();
}

} // namespace platform
