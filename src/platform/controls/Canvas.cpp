// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Canvas.h"

#include "platform/Files.h"
#include "platform/Form.h"
#include "platform/Screen.h"

#include <QBuffer>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace platform {

// The widget that paints the board's drawing: it sits in the client, paints background colour,
// picture, kept strokes and loose strokes in that order, and refits the canvas whenever the client
// is resized.
class Canvas::Surface : public QWidget {
public:
    Surface(Canvas& canvas, QWidget* client) : QWidget(client), canvas_(canvas) {
        // The board itself answers the mouse: a drag keeps reaching it over its controls and
        // outside the window, because Qt delivers a press's moves to the widget that was pressed.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // paintEvent fills every dirty rectangle itself, starting with the background colour, so
        // Qt need not erase it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The filter lets Surface see the client's resizes and refit the canvas to them.
        client->installEventFilter(this);
    }

protected:
    // The layers go bottom to top, so loose strokes cover kept ones and both cover the picture; Qt
    // clips the painter to the region being repainted.
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        const QRect r = event->rect();
        p.fillRect(r, toQColor(canvas_.back_));
        if (!canvas_.picture_.isNull())
            p.drawImage(0, 0, canvas_.picture_);
        p.drawImage(r, canvas_.kept_, r);
        p.drawImage(r, canvas_.loose_, r);
    }

    // Runs each time the board shows again, after Qt's own handling, and empties only the loose
    // layer; kept strokes stay.
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        // Nothing kept the screen-only strokes while the board was away.
        canvas_.forgetLooseStrokes();
    }

    // Returns false so the client still handles its own resize after the canvas has followed it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize)
            canvas_.fitToClient();
        return false;
    }

private:
    Canvas& canvas_;
};

namespace {

// A zero-sized client still gets a 1 x 1 image, so the layers are never null: a 0 x 0 size gives 1
// x 1. The premultiplied format keeps the empty layers transparent.
QImage transparentImage(QSize size) {
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A larger client area keeps what was drawn; the new room is empty.
QImage resized(const QImage& old, QSize size) {
    // A smaller size keeps only the top-left part of the old strokes; the rest falls outside the
    // new image.
    QImage image = transparentImage(size);
    QPainter p(&image);
    p.drawImage(0, 0, old);
    return image;
}

} // namespace

// Both layers start at the client's size, and the surface exists before fitToClient sets its
// geometry.
Canvas::Canvas(Form* board)
    : client_(board->client()), surface_(std::make_unique<Surface>(*this, board->client())),
      kept_(transparentImage(board->client()->size())), loose_(transparentImage(board->client()->size())) {
    // lower() puts the surface beneath its sibling controls, so they paint over the board's
    // drawing.
    surface_->lower();
    fitToClient();
    surface_->show();
}

Canvas::~Canvas() = default;

void Canvas::fitToClient() {
    const QSize size = client_->size();
    surface_->setGeometry(QRect(QPoint(0, 0), size));
    // The layers are never smaller than 1 x 1, so the client size is compared in that form; a 0 x
    // 0 client then matches 1 x 1 layers and does not rebuild them on every resize.
    if (kept_.size() != size.expandedTo({1, 1})) {
        kept_ = resized(kept_, size);
        loose_ = resized(loose_, size);
    }
}

void Canvas::setBackColor(OleColor color) {
    back_ = color;
    // Clearing the strokes also repaints the whole surface, so the new colour shows everywhere.
    clearStrokes();
}

void Canvas::setPen(int widthPixels, OleColor color) {
    // A width of 0 or below becomes 1.
    penWidth_ = std::max(1, widthPixels);
    penColor_ = color;
}

void Canvas::line(QPoint fromTwips, QPoint toTwips) {
    const QPoint from(Screen::toPixels(fromTwips.x()), Screen::toPixels(fromTwips.y()));
    const QPoint to(Screen::toPixels(toTwips.x()), Screen::toPixels(toTwips.y()));
    // Only the persistent-image flag at drawing time decides which layer takes the stroke.
    QImage& layer = autoRedraw_ ? kept_ : loose_;
    {
        QPainter p(&layer);
        // Source mode puts the pen's pixels in place of what the layer held rather than blending
        // them over it.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setPen(QPen(toQColor(penColor_), penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // When both ends are the same point the round pen leaves a dot through drawPoint.
        if (from == to)
            p.drawPoint(from);
        else
            p.drawLine(from, to);
    }
    // The repaint covers the segment's box widened by half the pen plus 2 pixels. Example: width 5
    // gives a margin of 4, so a stroke from (10,10) to (10,20) repaints from (6,6) to (14,24).
    const int margin = penWidth_ / 2 + 2;
    // normalized() makes the rectangle correct for strokes drawn right to left or bottom to top.
    surface_->update(QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin));
}

void Canvas::clearStrokes() {
    kept_.fill(Qt::transparent);
    loose_.fill(Qt::transparent);
    surface_->update();
}

// Called from Surface::showEvent each time the board shows again.
void Canvas::forgetLooseStrokes() {
    loose_.fill(Qt::transparent);
    surface_->update();
}

// A null image removes the picture; removePicture passes one.
void Canvas::setPicture(const QImage& picture) {
    picture_ = picture;
    surface_->update();
}

// Builds a flat RGB32 image at the client's size with the same layer order as paintEvent;
// withLoose decides whether the screen-only strokes go in.
QImage Canvas::compose(bool withLoose) const {
    QImage image(client_->size().expandedTo({1, 1}), QImage::Format_RGB32);
    image.fill(toQColor(back_));
    QPainter p(&image);
    if (!picture_.isNull())
        p.drawImage(0, 0, picture_);
    p.drawImage(0, 0, kept_);
    if (withLoose)
        p.drawImage(0, 0, loose_);
    return image;
}

QImage Canvas::image() const {
    return compose(false);
}
QImage Canvas::shown() const {
    return compose(true);
}

// The BMP is encoded in memory first, so a failed encoding returns false before
// writeFileAtomically is called.
bool Canvas::saveBmp(const QString& path) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image().save(&buffer, "BMP"))
        return false;
    return writeFileAtomically(path, bytes);
}

} // namespace platform
