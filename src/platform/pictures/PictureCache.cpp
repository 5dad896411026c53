// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PictureCache.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

namespace platform {
namespace {

constexpr qint64 kBytesPerPixel = 4;
// A 24-bit BMP of the largest picture allowed, with room for its header.
constexpr qint64 kLargestFile = PictureCache::largestPixels * kBytesPerPixel + 1024 * 1024;
// Every teddy, shape and the chalkboard picture at 4K fit with room to spare; past this the
// picture used longest ago is decoded again when next shown.
constexpr int kBudgetKilobytes = 256 * 1024;
constexpr int kHeadBytes = 14;
// No pointer or teddy needs a larger picture of an icon's several, and decoding one costs dearly.
constexpr int kLargestFrameSide = 4096;

int kilobytes(const QPixmap& pixmap) {
    return int(std::max<qint64>(1, qint64(pixmap.width()) * pixmap.height() * kBytesPerPixel / 1024));
}

bool covers(QSize size, QSize wanted) {
    return size.width() >= wanted.width() && size.height() >= wanted.height();
}

// The index of the picture that fits wanted best, and how many pictures the file holds.
std::pair<int, int> bestFrame(QByteArray& bytes, QSize wanted) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader sizes(&buffer);
    sizes.setDecideFormatFromContent(true);
    const int count = sizes.imageCount();
    int best = -1;
    QSize bestSize;
    for (int i = 0; wanted.isValid() && i < count && sizes.jumpToImage(i); ++i) {
        const QSize size = sizes.size();
        if (size.width() > kLargestFrameSide || size.height() > kLargestFrameSide)
            continue;
        const bool better = best < 0 ||
                            (covers(size, wanted) && (!covers(bestSize, wanted) || size.width() < bestSize.width())) ||
                            (!covers(size, wanted) && !covers(bestSize, wanted) && size.width() > bestSize.width());
        if (better) {
            best = i;
            bestSize = size;
        }
    }
    return {std::max(best, 0), std::max(count, 1)};
}

QImage decodeFrame(QByteArray& bytes, int index) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (index > 0 && !reader.jumpToImage(index))
        return {};
    // The header says how large the picture will be: a damaged or hostile one is refused before a
    // single pixel is made.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > PictureCache::largestPixels)
        return {};
    reader.setAllocationLimit(int(PictureCache::largestPixels * kBytesPerPixel / (1024 * 1024)) + 1);
    QImage image = reader.read();
    if (image.isNull() || qint64(image.width()) * image.height() > PictureCache::largestPixels)
        return {};
    return image;
}

} // namespace

PictureCache& PictureCache::instance() {
    // Pixmaps belong to the application: they go when it does, not at the program's exit.
    static PictureCache* cache = [] {
        auto* made = new PictureCache;
        qAddPostRoutine([] { instance().entries_.clear(); });
        return made;
    }();
    return *cache;
}

PictureCache::PictureCache() : entries_(kBudgetKilobytes) {}

std::optional<PictureCache::Picture> PictureCache::load(const QString& path, QSize wanted) {
    if (path.isEmpty())
        return std::nullopt;
    const QString key =
        wanted.isValid() ? QStringLiteral("%1|%2x%3").arg(path).arg(wanted.width()).arg(wanted.height()) : path;
    if (const Entry* found = entries_.object(key)) {
        if (regularFileStamp(path) == std::optional<FileStamp>(found->stamp))
            return found->picture;
    }
    FileStamp stamp;
    std::optional<Picture> picture = decode(path, wanted, stamp);
    if (!picture) {
        entries_.remove(key);
        return std::nullopt;
    }
    // Over the whole budget on its own, it is shown but not kept.
    entries_.insert(key, new Entry{stamp, *picture}, kilobytes(picture->pixmap));
    return picture;
}

std::optional<PictureCache::Picture> PictureCache::decode(const QString& path, QSize wanted, FileStamp& stamp) {
    FileRead file = readRegularFile(path, kLargestFile);
    if (!file.ok())
        return std::nullopt;
    stamp = file.stamp;
    ++decodes_;
    const auto [best, frames] = bestFrame(file.bytes, wanted);
    QImage image = decodeFrame(file.bytes, best);
    if (image.isNull() && best > 0)
        image = decodeFrame(file.bytes, 0);
    if (image.isNull())
        return std::nullopt;
    return Picture{QPixmap::fromImage(image), file.bytes.left(kHeadBytes), frames};
}

} // namespace platform
