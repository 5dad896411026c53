// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PictureBox.h"

#include "platform/Pictures.h"

#include <QPainter>
#include <QWidget>

namespace platform {

class PictureBox::Panel : public QWidget {
public:
    Panel(PictureBox& box, QWidget* parent) : QWidget(parent), box_(box) {}

protected:
    // The picture is drawn at its own size from the top-left corner, not scaled. The border is
    // drawn over it.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!box_.picture_.isNull())
            p.drawPixmap(0, 0, box_.picture_);
        if (box_.border_) {
            p.setPen(Qt::black);
            // Shrinking by one pixel keeps the right and bottom edges of the one-pixel line inside
            // the widget.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    PictureBox& box_;
};

// The Panel keeps a reference to this box and reads picture_ and border_ only when it paints.
PictureBox::PictureBox(Container* parent, const TwipsRect& rect, std::optional<OleColor> back,
                       const QString& description)
    : Control(*parent, new Panel(*this, parent->client()), rect) {
    if (back)
        setBackColor(*back);
    widget()->setAccessibleName(description);
}

// On a failed load this returns false and leaves the current picture shown.
bool PictureBox::loadPicture(const QString& path) {
    const std::optional<QPixmap> loaded = platform::loadPicture(path);
    if (!loaded)
        return false;
    // setPicture also asks the panel to repaint.
    setPicture(*loaded);
    return true;
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    widget()->update();
}

void PictureBox::setBorder(bool border) {
    border_ = border;
    widget()->update();
}

// The box itself is placed first, then the controls it holds, which sit inside its panel.
void PictureBox::relayout() {
    Control::relayout();
    relayoutChildren();
}

} // namespace platform
