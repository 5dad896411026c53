// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Control.h"

#include <QPushButton>

namespace platform {

// A push button showing a caption; its Click runs when the button is clicked.
class CommandButton : public Control {
public:
    CommandButton(Container* parent, const TwipsRect& rect, const QString& caption, const FontSpec& font = {});
    QString caption() const { return button()->text(); }
    void setCaption(const QString& caption) { button()->setText(caption); }

private:
    // The constructor gives Control a QPushButton, so this cast holds.
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
};

} // namespace platform
