// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Image.h"

#include "platform/Pictures.h"
#include "platform/Screen.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// 15 twips are one pixel on the 640 x 480 board the pictures were made for: a picture shown at its
// own size grows with the board, as the built-in drawings do, and keeps its place in the design.
QSize grownSize(QSize own) {
    // Example: at 1/15 pixel per twip the factor is 1; at 2/15 it is 2, so a 32 x 32 picture shows
    // at 64 x 64.
    const double grow = Screen::pixelsPerTwip() * 15;
    return {int(std::lround(own.width() * grow)), int(std::lround(own.height() * grow))};
}

} // namespace

// Paints whatever Image::picture() returns at each repaint, then the outline over it.
class Image::Surface : public QWidget {
public:
    Surface(Image& image, QWidget* parent) : QWidget(parent), image_(image) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // For a built-in drawing this renders it afresh on every paint.
        const QPixmap shown = image_.picture();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Stretched pictures fill the control; file and pixmap pictures grow with the board;
        // built-in drawings already come at their shown size and device ratio, so they are drawn
        // as they are.
        if (!shown.isNull() && image_.stretch_)
            p.drawPixmap(rect(), shown);
        else if (!shown.isNull() && image_.builtin_.isEmpty())
            p.drawPixmap(QRect(QPoint(0, 0), grownSize(shown.size())), shown);
        else if (!shown.isNull())
            p.drawPixmap(0, 0, shown);
        // An invalid colour, the default, means no outline.
        if (image_.outline_.isValid()) {
            // The pen is 1/24 of the shorter side, at least 2: 96 x 48 gives 2, 240 x 120 gives 5.
            const int width = std::max(2, std::min(this->width(), height()) / 24);
            p.setPen(QPen(image_.outline_, width, image_.outlineStyle_, Qt::SquareCap, Qt::MiterJoin));
            // The rectangle is inset by half the pen so the whole stroke stays inside; for width 5
            // it is inset by 2 at the top-left and 3 at the bottom-right.
            p.drawRect(rect().adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2));
        }
    }

private:
    Image& image_;
};

Image::Image(Container* parent, const TwipsRect& rect, bool stretch, const QString& description)
    : Control(*parent, new Surface(*this, parent->client()), rect), stretch_(stretch) {
    widget()->setAccessibleName(description);
}

bool Image::loadPicture(const QString& path) {
    // The load asks for the shown size, so a file holding several sizes gives the fitting one; on
    // failure nothing is changed.
    const std::optional<QPixmap> loaded = platform::loadPictureFitting(path, shownSize());
    if (!loaded)
        return false;
    picture_ = *loaded;
    pictureFile_ = path;
    builtin_.clear();
    widget()->update();
    return true;
}

void Image::setPicture(const QPixmap& picture) {
    picture_ = picture;
    pictureFile_.clear();
    builtin_.clear();
    widget()->update();
}

// No pixmap is kept for a drawing; picture() renders it each time.
void Image::setBuiltinPicture(const QString& name, QSize ownSize) {
    picture_ = {};
    pictureFile_.clear();
    builtin_ = name;
    builtinOwnSize_ = ownSize;
    widget()->update();
}

void Image::copyPictureFrom(const Image& other) {
    if (other.builtin_.isEmpty()) {
        setPicture(other.picture_);
        return;
    }
    setBuiltinPicture(other.builtin_, other.builtinOwnSize_);
}

// Example: a drawing of own size 32 x 32, at 1/15 pixel per twip and a device ratio of 2, gives 64
// x 64.
QSize Image::shownSize() const {
    const double ratio = widget()->devicePixelRatioF();
    if (stretch_ || builtin_.isEmpty())
        return widget()->size() * ratio;
    // 15 twips are one pixel on the 640 x 480 board the drawings were made for.
    const double grow = Screen::pixelsPerTwip() * 15 * ratio;
    return {int(std::lround(builtinOwnSize_.width() * grow)), int(std::lround(builtinOwnSize_.height() * grow))};
}

QPixmap Image::picture() const {
    if (builtin_.isEmpty())
        return picture_;
    const QSize size = shownSize();
    // A control with no area shows nothing rather than rendering a drawing of zero size.
    if (size.isEmpty())
        return {};
    QPixmap shown = builtinPicture(builtin_, size);
    // The ratio makes the painter draw the device-pixel drawing at its logical size.
    if (const double ratio = widget()->devicePixelRatioF(); ratio != 1.0)
        shown.setDevicePixelRatio(ratio);
    return shown;
}

void Image::setStretch(bool stretch) {
    stretch_ = stretch;
    widget()->update();
}

void Image::setDescription(const QString& description) {
    widget()->setAccessibleName(description);
}

void Image::setOutline(const QColor& colour, Qt::PenStyle style) {
    outline_ = colour;
    outlineStyle_ = style;
    widget()->update();
}

} // namespace platform
