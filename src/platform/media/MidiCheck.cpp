// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/MidiCheck.h"

#include "platform/SafeFiles.h"

#include <QtEndian>

#include <cstdint>

namespace platform::media {
namespace {

// Passed to readRegularFile as the size limit for a tune file.
constexpr qint64 kLargestTune = 16 * 1024 * 1024;

uint32_t bigEndian32(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

uint16_t bigEndian16(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

uint32_t littleEndian32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

bool isStandardMidi(const QByteArray& bytes) {
    const qsizetype size = bytes.size();
    // Fourteen bytes hold the "MThd" tag, the 32-bit header length and the three 16-bit fields:
    // format, track count and division.
    if (size < 14 || !bytes.startsWith("MThd"))
        return false;
    const qint64 headerLength = bigEndian32(bytes, 4);
    const uint16_t format = bigEndian16(bytes, 8);
    const uint16_t declaredTracks = bigEndian16(bytes, 10);
    // The header length is held in a qint64, so adding 8 cannot overflow; a division of zero at
    // offset 12 is refused.
    if (headerLength < 6 || 8 + headerLength > size || format > 2 || declaredTracks == 0 || bigEndian16(bytes, 12) == 0)
        return false;
    qint64 offset = 8 + headerLength;
    int tracks = 0;
    // Every chunk, of any tag, must fit inside the file; fewer than 8 bytes left over after the
    // last chunk are ignored.
    while (offset + 8 <= size) {
        const qint64 length = bigEndian32(bytes, offset + 4);
        if (offset + 8 + length > size)
            return false;
        if (bytes.mid(offset, 4) == "MTrk")
            ++tracks;
        offset += 8 + length;
    }
    // More MTrk chunks than declared are accepted; fewer are not, e.g. two declared with one found
    // gives false.
    return tracks >= declaredTracks;
}

// RIFF "RMID": the MIDI file sits in the "data" chunk.
bool isRiffMidi(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "RMID")
        return false;
    qint64 offset = 12;
    while (offset + 8 <= bytes.size()) {
        const qint64 length = littleEndian32(bytes, offset + 4);
        if (offset + 8 + length > bytes.size())
            return false;
        if (bytes.mid(offset, 4) == "data")
            return isStandardMidi(bytes.mid(offset + 8, length));
        // RIFF chunks are padded to an even size, so a chunk of length 5 takes 8 + 5 + 1 = 14
        // bytes.
        offset += 8 + length + (length & 1);
    }
    return false;
}

} // namespace

bool isWellFormedMidi(const QByteArray& bytes) {
    return isStandardMidi(bytes) || isRiffMidi(bytes);
}

std::optional<QByteArray> readWellFormedMidi(const QString& path) {
    FileRead file = readRegularFile(path, kLargestTune);
    if (!file.ok() || !isWellFormedMidi(file.bytes))
        return std::nullopt;
    return std::move(file.bytes);
}

} // namespace platform::media
