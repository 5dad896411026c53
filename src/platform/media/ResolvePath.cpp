// SPDX-License-Identifier: LicenseRef-proprietary
#include "platform/media/ResolvePath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace platform::media {
namespace {

// Backslashes become slashes, a relative path is taken from the working folder and "." and ".."
// are folded, so "snd\\a.wav" under /home/x gives /home/x/snd/a.wav.
QString normalised(const QString& path) {
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QDir::current().absoluteFilePath(result));
}

QString findEntry(const QString& folder, const QString& name) {
    const QString entry = entryIgnoringCase(QDir(folder.isEmpty() ? QStringLiteral("/") : folder), name,
                                            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // With the root's empty folder this yields "/home" for "home", and each deeper step appends to
    // it.
    return entry.isEmpty() ? QString() : folder + QLatin1Char('/') + entry;
}

QString resolveAbsolute(const QString& absolute) {
    // An exact match is used as it stands, with no folder listing.
    if (QFileInfo::exists(absolute))
        return absolute;
    // Otherwise each part is matched ignoring case, from the root down, and the first part with no
    // match gives an empty result.
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QStringLiteral("/");
    QString current; // empty stands for the root folder
    for (const QString& part : parts) {
        current = findEntry(current, part);
        if (current.isEmpty())
            return {};
    }
    return current;
}

} // namespace

QString entryIgnoringCase(const QDir& folder, const QString& name, QDir::Filters filters) {
    if (name.isEmpty())
        return {};
    // An exact name wins over a match in another case; among case matches the first in name order
    // is taken.
    if (folder.exists(name))
        return name;
    const QStringList entries = folder.entryList(filters, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

QString resolveExistingPath(const QString& path) {
    if (path.trimmed().isEmpty())
        return {};
    return resolveAbsolute(normalised(path));
}

QString resolvePathForWriting(const QString& path) {
    if (path.trimmed().isEmpty())
        return {};
    QString absolute = normalised(path);
    QString existing = resolveAbsolute(absolute);
    // A file that exists, in whatever case, is written over in place.
    if (!existing.isEmpty())
        return existing;
    const QFileInfo info(absolute);
    const QString folder = resolveAbsolute(info.absolutePath());
    // With no parent folder found, the normalised path is returned unchanged.
    if (folder.isEmpty())
        return absolute;
    // The folder takes its case on disk, but the new file keeps its name as given.
    return folder + QLatin1Char('/') + info.fileName();
}

} // namespace platform::media
