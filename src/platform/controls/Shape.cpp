// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Shape.h"

#include <QPainter>
#include <QWidget>

namespace platform {

class Shape::Surface : public QWidget {
public:
    Surface(Shape& shape, QWidget* parent) : QWidget(parent), shape_(shape) {
        // Clicks pass through to whatever lies beneath the shape.
        setAttribute(Qt::WA_TransparentForMouseEvents); // shapes are drawings, not controls to click
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int w = shape_.borderWidth_;
        // Insetting by half the pen width keeps a stroke centred on the edge inside the widget.
        // Width 4 on 100×60 gives a 96×56 rectangle at 2,2.
        QRectF r = QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
        const int kind = shape_.kind_;
        if (kind == square || kind == circle || kind == roundedSquare) {
            // Square kinds use the shorter side, centred. The 96×56 rectangle becomes 56×56 at
            // 22,2.
            const qreal side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        p.setPen(QPen(toQColor(shape_.border_), w));
        // Only solid (0) fills. Any other style value draws the border alone.
        p.setBrush(shape_.fillStyle_ == solid ? QBrush(toQColor(shape_.fill_)) : Qt::NoBrush);
        if (kind == oval || kind == circle)
            p.drawEllipse(r);
        else if (kind == roundedRectangle || kind == roundedSquare)
            p.drawRoundedRect(r, r.width() / 8, r.height() / 8);
        else
            p.drawRect(r);
    }

private:
    Shape& shape_;
};

Shape::Shape(Container* parent, const TwipsRect& rect, Kind kind)
    : Control(*parent, new Surface(*this, parent->client()), rect), kind_(kind) {}

void Shape::setShape(int kind) {
    // Clamping keeps paintEvent on a defined kind. 9 becomes roundedSquare, and -1 becomes
    // rectangle.
    kind_ = std::clamp(kind, 0, 5);
    widget()->update();
}

void Shape::setFillColor(OleColor color) {
    fill_ = color;
    widget()->update();
}

// Not clamped, since paintEvent treats every value but solid as unfilled.
void Shape::setFillStyle(int style) {
    fillStyle_ = style;
    widget()->update();
}

void Shape::setBorderColor(OleColor color) {
    border_ = color;
    widget()->update();
}

void Shape::setBorderWidth(int pixels) {
    // The width is at least one pixel, so 0 or a negative value draws a 1-pixel border.
    borderWidth_ = std::max(1, pixels);
    widget()->update();
}

} // namespace platform
