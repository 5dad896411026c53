// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Files.h"

#include "platform/ResolvePath.h"
#include "platform/SafeFiles.h"

namespace platform {

// Delegates the case-insensitive match to fileInFolder.
QString filePath(const QString& dir, const QString& name) {
    return fileInFolder(dir, name);
}

// Any failed read gives nullopt; on success the bytes are moved out rather than copied.
std::optional<QByteArray> readWholeFile(const QString& path, qint64 limit) {
    FileRead read = readRegularFile(path, limit);
    if (!read.ok())
        return std::nullopt;
    return std::move(read.bytes);
}

// replaceFile hands the lambda a descriptor to write into. writeAll's result decides whether the
// replacement goes ahead.
bool writeFileAtomically(const QString& path, const QByteArray& content) {
    return replaceFile(path, [&content](int descriptor) { return writeAll(descriptor, content); });
}

} // namespace platform
