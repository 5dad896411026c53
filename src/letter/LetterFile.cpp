// SPDX-License-Identifier: GPL-3.0-or-later
#include "letter/LetterFile.h"

#include "platform/Files.h"
#include "platform/SafeFiles.h"

#include <array>

namespace letterfile {
namespace {

// Bytes 0x80 to 0x9F of Windows-1252; undefined ones stay as their C1 code points, as Windows itself
// maps them. Bytes from 0xA0 up are the Latin-1 code points of the same value.
constexpr std::array<char16_t, 32> cp1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar windows1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? QChar(cp1252High[byte - 0x80]) : QChar(byte);
}

bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence starting at bytes[at], or 0 when none starts there
// (a stray continuation byte, a cut-off sequence, an overlong form, a surrogate, past U+10FFFF).
qsizetype utf8Length(const QByteArray& bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    const qsizetype length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
    if (length == 0 || at + length > bytes.size())
        return 0;
    for (qsizetype i = 1; i < length; ++i)
        if (!continuation(byte(i)))
            return 0;
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) || (lead == 0xF0 && byte(1) < 0x90) ||
        (lead == 0xF4 && byte(1) > 0x8F))
        return 0;
    return length;
}

QString mixedText(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    // A byte order mark says UTF-8 and is no part of the letter.
    qsizetype at = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qsizetype runStart = at;
    while (at < bytes.size()) {
        const qsizetype length = utf8Length(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        text += QString::fromUtf8(bytes.constData() + runStart, at - runStart);
        text += windows1252(static_cast<unsigned char>(bytes[at]));
        runStart = ++at;
    }
    text += QString::fromUtf8(bytes.constData() + runStart, at - runStart);
    return text;
}

} // namespace

QByteArray encode(const QString& text) {
    QString saved = text;
    saved.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    saved.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return (saved + QLatin1String("\r\n")).toUtf8();
}

QString decode(const QByteArray& bytes) {
    QString text = mixedText(bytes);
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    return text;
}

std::optional<Letter> read(const QString& path) {
    std::optional<QByteArray> bytes = platform::readWholeFile(path, readLimit);
    if (!bytes)
        return std::nullopt;
    return Letter{decode(*bytes), std::move(*bytes)};
}

bool mayReplace(const QString& path) {
    const platform::PathEntry entry = platform::lookAt(path);
    using Kind = platform::PathEntry::Kind;
    // A link is replaced, not written through, so what it pointed to stays whole either way.
    return entry.kind == Kind::missing || entry.kind == Kind::link ||
           (entry.kind == Kind::regular && entry.size <= readLimit);
}

bool save(const QString& path, const QString& text, const std::optional<Letter>& asRead) {
    const QByteArray bytes = asRead && asRead->text == text ? asRead->bytes : encode(text);
    return bytes.size() <= readLimit && mayReplace(path) && platform::writeFileAtomically(path, bytes);
}

} // namespace letterfile
