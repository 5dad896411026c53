// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Pictures.h"

#include "platform/PictureCache.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <future>
#include <map>

#include "platform/Screen.h"

namespace platform {

std::optional<QPixmap> loadPicture(const QString& path) {
    std::optional<PictureCache::Picture> picture = PictureCache::instance().load(path);
    if (!picture)
        return std::nullopt;
    return std::move(picture->pixmap);
}

namespace {
// An X server takes a pointer's picture in one request, and a request too long for it breaks the
// connection: the program ends. Without the BIG-REQUESTS extension a request holds at most 262,140
// bytes, 24 of them the header, so the largest 32-bit picture that always fits is 255 x 255. Anything
// larger is scaled down to fit, keeping its shape and hot spot.
constexpr int kLargestPointer = 255;

// Qt's reader does not expose a .cur file's hot spot: it sits in the first directory entry, for the
// first entry's size; it moves with the size that was taken.
QPoint hotSpotOf(const PictureCache::Picture& picture, QSize taken) {
    const QByteArray& head = picture.head;
    const bool isCursor = head.size() == 14 && qFromLittleEndian<quint16>(head.constData() + 2) == 2;
    if (!isCursor)
        return {0, 0};
    // The entry's width byte holds up to 255; 0 stands for 256 or more: the picture itself tells.
    int firstWidth = uchar(head[6]);
    if (firstWidth == 0)
        firstWidth = picture.frames <= 1 ? taken.width() : 256;
    const int x = qFromLittleEndian<quint16>(head.constData() + 10) * taken.width() / firstWidth;
    const int y = qFromLittleEndian<quint16>(head.constData() + 12) * taken.width() / firstWidth;
    return {std::clamp(x, 0, taken.width() - 1), std::clamp(y, 0, taken.height() - 1)};
}
} // namespace

std::optional<QCursor> loadCursor(const QString& path) {
    const std::optional<PictureCache::Picture> loaded =
        PictureCache::instance().load(path, {pointerPixels(), pointerPixels()});
    if (!loaded)
        return std::nullopt;
    const QPixmap* picture = &loaded->pixmap;
    const QSize size = picture->size();
    const QPoint hotSpot = hotSpotOf(*loaded, size);
    if (size.width() <= kLargestPointer && size.height() <= kLargestPointer)
        return QCursor(*picture, hotSpot.x(), hotSpot.y());
    const QPixmap scaled =
        picture->scaled(kLargestPointer, kLargestPointer, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const double factor = double(scaled.width()) / size.width();
    return QCursor(scaled, std::min(int(hotSpot.x() * factor), scaled.width() - 1),
                   std::min(int(hotSpot.y() * factor), scaled.height() - 1));
}

namespace {
// Kept apart from Qt's pixmap cache, which is held small (see prepareApplication): the boards' own
// drawings are few and all in use, so none of them is ever dropped and drawn again.
QHash<QString, QPixmap>& renderedPictures() {
    // Pixmaps belong to the application: they go when it does, not at the program's exit.
    static QHash<QString, QPixmap> pictures = [] {
        qAddPostRoutine([] { renderedPictures().clear(); });
        return QHash<QString, QPixmap>();
    }();
    return pictures;
}
// Drawings under way on threads of their own; the event thread alone reads and changes the table.
std::map<QString, std::future<QImage>>& picturesInAdvance() {
    static std::map<QString, std::future<QImage>> drawing;
    return drawing;
}

QString pictureKey(const QString& name, QSize size) {
    return QString("%1:%2x%3").arg(name).arg(size.width()).arg(size.height());
}

// Painting into an image (not a pixmap) is allowed on any thread, text included.
QImage drawBuiltin(const QString& name, QSize size) {
    QSvgRenderer renderer(QString(":/assets/%1.svg").arg(name));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    return image;
}
} // namespace

// The same pointers and pictures are drawn for many controls on many boards: each size of each
// drawing is rendered once.
QPixmap builtinPicture(const QString& name, QSize size) {
    const QString key = pictureKey(name, size);
    if (const auto found = renderedPictures().constFind(key); found != renderedPictures().cend())
        return *found;
    QImage image;
    if (auto ahead = picturesInAdvance().find(key); ahead != picturesInAdvance().end()) {
        image = ahead->second.get();
        picturesInAdvance().erase(ahead);
    } else {
        image = drawBuiltin(name, size);
    }
    QPixmap picture = QPixmap::fromImage(image);
    renderedPictures().insert(key, picture);
    return picture;
}

PictureInAdvance::PictureInAdvance(const QString& name, QSize size) : key_(pictureKey(name, size)) {
    if (size.isEmpty() || renderedPictures().contains(key_) || picturesInAdvance().contains(key_)) {
        key_.clear();
        return;
    }
    picturesInAdvance().emplace(key_, std::async(std::launch::async, drawBuiltin, name, size));
}

PictureInAdvance::~PictureInAdvance() {
    if (auto ahead = picturesInAdvance().find(key_); !key_.isEmpty() && ahead != picturesInAdvance().end()) {
        ahead->second.wait();
        picturesInAdvance().erase(ahead);
    }
}

// Every "Go To" control of every board shows the car pointer: drawn once for the screen's pointer size
// and shared, not drawn again for each of the fifty controls while the classroom starts.
QCursor builtinCursor(const QString& name, QPoint hotSpot) {
    const int size = pointerPixels();
    // Never destroyed: a cursor's picture must not outlive the toolkit, which goes before statics do.
    static auto* const drawn = new QHash<QString, QCursor>;
    const QString key = QStringLiteral("%1@%2:%3,%4").arg(name).arg(size).arg(hotSpot.x()).arg(hotSpot.y());
    if (const auto found = drawn->constFind(key); found != drawn->constEnd())
        return *found;
    QCursor cursor(builtinPicture(name, {size, size}), hotSpot.x() * size / 32, hotSpot.y() * size / 32);
    drawn->insert(key, cursor);
    return cursor;
}

std::optional<QPixmap> loadPictureFitting(const QString& path, QSize wanted) {
    std::optional<PictureCache::Picture> picture = PictureCache::instance().load(path, wanted);
    if (!picture)
        return std::nullopt;
    return std::move(picture->pixmap);
}

int pointerPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    const double grow = std::max({1.0, dpi / 96.0, Screen::pixels().height() / 1080.0});
    return int(std::lround(32 * grow / 8)) * 8;
}

} // namespace platform
