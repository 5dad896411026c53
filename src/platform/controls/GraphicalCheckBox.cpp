// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GraphicalCheckBox.h"

#include "platform/Pictures.h"
#include "platform/Screen.h"

#include <QToolButton>
#include <algorithm>

namespace platform {
namespace {
// Checkable makes the button stay pressed in while ticked; with autoRaise off its frame shows at
// all times.
QToolButton* makeButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(false);
    return button;
}
// Words go on a line while they fit; a single word wider than the room keeps a line of its own.
QString wrapped(const QString& text, const QFontMetrics& metrics, int room) {
    // Runs of blanks collapse because empty parts are skipped. Example: if "Big red" fits the room
    // but "Big red box" does not, the result is "Big red\nbox"; an empty caption gives an empty
    // string.
    QStringList lines;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + ' ' + word) <= room)
            lines.back() += ' ' + word;
        else
            lines << word;
    }
    return lines.join('\n');
}
} // namespace

GraphicalCheckBox::GraphicalCheckBox(Container* parent, const TwipsRect& rect, const QString& caption,
                                     std::optional<OleColor> back, const FontSpec& font)
    : Control(*parent, makeButton(parent->client()), rect), caption_(caption) {
    if (back)
        setBackColor(*back);
    setFont(font);
    // Laying out comes after setFont because the wrapping measures with the widget's font.
    layOutContent();
    QObject::connect(button(), &QToolButton::toggled, widget(), [this] { Click(); });
}

QToolButton* GraphicalCheckBox::button() const {
    return static_cast<QToolButton*>(widget());
}

int GraphicalCheckBox::value() const {
    return button()->isChecked() ? 1 : 0;
}

void GraphicalCheckBox::setValue(int value) {
    button()->setChecked(value != 0);
}

QString GraphicalCheckBox::caption() const {
    return caption_;
}

void GraphicalCheckBox::setCaption(const QString& caption) {
    caption_ = caption;
    layOutContent();
}

void GraphicalCheckBox::setPicture(const QPixmap& picture) {
    // Clearing builtin_ keeps layOutContent from replacing the new icon with a drawing.
    builtin_.clear();
    button()->setIcon(QIcon(picture));
    layOutContent();
}

void GraphicalCheckBox::setBuiltinPicture(const QString& name) {
    builtin_ = name;
    layOutContent();
}

void GraphicalCheckBox::relayout() {
    Control::relayout();
    layOutContent();
}

// The caption wraps to the width; the picture takes what its lines leave of the height.
void GraphicalCheckBox::layOutContent() {
    const QFontMetrics metrics(widget()->font());
    // The room is the control's width in pixels less 6.
    const int room = Screen::toPixels(width()) - 6;
    const QString shown = wrapped(caption_, metrics, room);
    button()->setText(shown);
    const int lines = static_cast<int>(shown.count('\n')) + 1;
    // The picture is square, at most the room wide and at least 8. Example: 80 pixels high, 2
    // lines of 16, room 70: min(70, 80 - 32 - 8) = 40.
    const int side = std::max(8, std::min(room, Screen::toPixels(height()) - lines * metrics.lineSpacing() - 8));
    button()->setIconSize(QSize(side, side));
    if (!builtin_.isEmpty()) {
        // A built-in drawing is rendered in device pixels and then tagged with the ratio, so it
        // shows at side logical pixels and stays sharp.
        QPixmap drawn = builtinPicture(builtin_, QSize(side, side) * widget()->devicePixelRatioF());
        drawn.setDevicePixelRatio(widget()->devicePixelRatioF());
        button()->setIcon(QIcon(drawn));
    }
}

} // namespace platform
