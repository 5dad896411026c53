// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Line.h"

#include "platform/Screen.h"

#include <QPainter>
#include <QWidget>

namespace platform {

// Paints the line inside a padded box; mouse input passes through to what lies below.
class Line::Surface : public QWidget {
public:
    Surface(Line& line, QWidget* parent) : QWidget(parent), line_(line) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Flat caps end the stroke exactly at the endpoints, and the padding keeps the stroke's
        // width inside the widget.
        p.setPen(QPen(toQColor(line_.color_), line_.width_, Qt::SolidLine, Qt::FlatCap));
        // The endpoints are in board coordinates, so the widget's own position is subtracted to
        // draw in its coordinates.
        const QPoint origin = pos();
        const QPoint a(Screen::toPixels(line_.x1_), Screen::toPixels(line_.y1_));
        const QPoint b(Screen::toPixels(line_.x2_), Screen::toPixels(line_.y2_));
        p.drawLine(a - origin, b - origin);
    }

private:
    Line& line_;
};

Line::Line(Container* parent, int x1, int y1, int x2, int y2, OleColor color, int width)
    : Control(*parent, new Surface(*this, parent->client()), bounds(x1, y1, x2, y2, width)), x1_(x1), y1_(y1), x2_(x2),
      y2_(y2), color_(color), width_(std::max(1, width)) {}

TwipsRect Line::bounds(int x1, int y1, int x2, int y2, int width) {
    // The widget reaches a little past the ends so a thick or single-pixel line is never clipped.
    const int pad = Screen::toTwips(width) + 30;
    // Example: if one pixel is 15 twips, width 1 gives pad 45, and a line from (100,100) to
    // (400,100) gets the box (55, 55, 390, 90).
    return {std::min(x1, x2) - pad, std::min(y1, y2) - pad, std::abs(x2 - x1) + 2 * pad, std::abs(y2 - y1) + 2 * pad};
}

void Line::setBorderColor(OleColor color) {
    color_ = color;
    widget()->update();
}

void Line::setBorderWidth(int pixels) {
    width_ = std::max(1, pixels);
    // The padding depends on the width, so the box is computed again before repainting.
    move(bounds(x1_, y1_, x2_, y2_, width_));
    widget()->update();
}

} // namespace platform
