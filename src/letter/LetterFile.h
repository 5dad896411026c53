// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letter on disk: one text file, written whole in UTF-8 with Windows line ends, read back as
// UTF-8, with any byte that is not part of valid UTF-8 read as Windows-1252 (a letter written by an
// older 8-bit program, or one stray byte in an otherwise UTF-8 letter).
#include <QByteArray>
#include <QString>
#include <optional>

namespace letterfile {

// A letter is shown whole or not at all: a file bigger than this (a thousand times a child's letter
// of a few thousand characters) is refused as unreadable, and never saved over, so that a stray
// huge file can neither freeze the text box nor be cut short on disk. No save ever writes more.
constexpr qint64 readLimit = 4 * 1024 * 1024;

// A letter as read: the text to show and the bytes it came from, so that a letter saved again
// unchanged goes back to disk byte for byte.
struct Letter {
    QString text;
    QByteArray bytes;
};

// The saved form of the text: its line breaks as CR LF, and one CR LF after it.
QByteArray encode(const QString& text);
// The text of the bytes: valid UTF-8 as UTF-8, every other byte as Windows-1252; the one CR LF a save
// puts after the text is taken off again, so that getting and saving a letter does not grow it.
QString decode(const QByteArray& bytes);
// nullopt when the file is missing, unreadable, not a regular file or over the limit.
std::optional<Letter> read(const QString& path);
// Whether a save may replace what stands at path: nothing, a link, or a letter read() would show.
bool mayReplace(const QString& path);
// Replaces the file through a temporary file, so a failed save leaves the old letter whole. Writes
// nothing and returns false when mayReplace() is false or when the letter would be larger than
// read() accepts. The letter as read is written back byte for byte while the text is unchanged.
bool save(const QString& path, const QString& text, const std::optional<Letter>& asRead = std::nullopt);

} // namespace letterfile
