// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ResolvePath.h"

#include "platform/Patience.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace platform {
namespace {

// Backslashes become slashes, a relative path is taken from the current folder and "." and ".."
// are folded, so "sounds\\A.WAV" run from /home/x gives "/home/x/sounds/A.WAV".
QString normalised(const QString& path) {
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QDir::current().absoluteFilePath(result));
}

// An empty folder gives the bare name, and a folder already ending in a slash gets none added, so
// joined("/", "usr") is "/usr".
QString joined(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// lstat, not stat: a link into a disk that does not answer is seen without asking that disk.
bool standsThere(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// DT_DIR answers without asking the disk; only a link or an unreported type costs a stat, which
// follows the link so a link to a folder counts as a folder.
bool isFolder(const QString& path, unsigned char type) {
    if (type == DT_DIR)
        return true;
    if (type != DT_LNK && type != DT_UNKNOWN)
        return false;
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The folder's names as the kernel lists them, without looking at any entry itself.
QStringList namesMatching(const QString& folder, const QString& name, bool filesOnly) {
    QStringList matches;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(
        ::opendir(folder.isEmpty() ? "." : QFile::encodeName(folder).constData()), ::closedir);
    if (!listing)
        return matches;
    // Every entry is compared without regard to case; the sort puts the matches in name order so
    // the same one is picked each time.
    while (const dirent* entry = ::readdir(listing.get())) {
        const QString entryName = QFile::decodeName(entry->d_name);
        if (entryName == QLatin1String(".") || entryName == QLatin1String("..") ||
            entryName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!filesOnly || !isFolder(joined(folder, entryName), entry->d_type))
            matches << entryName;
    }
    matches.sort();
    return matches;
}

// A path that stands as written is returned at once; otherwise each component from the root is
// replaced by its case-insensitive match, folders allowed, and the first component with no match
// makes the whole result empty.
QString resolveAbsolute(const QString& absolute) {
    if (standsThere(absolute))
        return absolute;
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = QStringLiteral("/");
    for (const QString& part : parts) {
        const QString entry = entryIgnoringCase(current, part, false);
        if (entry.isEmpty())
            return {};
        current = joined(current, entry);
    }
    return current;
}

// When no file matches, only the folder is matched and the file keeps the name as given; if the
// folder is not found either, the normalised path is returned unchanged.
QString forWriting(const QString& absolute) {
    QString existing = resolveAbsolute(absolute);
    if (!existing.isEmpty())
        return existing;
    const QFileInfo info(absolute);
    const QString folder = resolveAbsolute(info.absolutePath());
    return folder.isEmpty() ? absolute : joined(folder, info.fileName());
}

} // namespace

QString entryIgnoringCase(const QString& folder, const QString& name, bool filesOnly) {
    if (name.isEmpty())
        return {};
    // The exact name is checked first with lstat, so it wins without listing the folder, even when
    // filesOnly is set and it is a folder.
    if (standsThere(joined(folder, name)))
        return name;
    const QStringList matches = namesMatching(folder, name, filesOnly);
    return matches.isEmpty() ? QString() : matches.first();
}

QString fileInFolder(const QString& folder, const QString& name) {
    const QString asGiven = joined(folder, name);
    // A folder that does not answer in time leaves the optional empty, which falls back to the
    // name as given.
    const QString entry = withPatience<QString>(asGiven, [folder, name] {
                              return entryIgnoringCase(folder, name, true);
                          }).value_or(QString());
    return entry.isEmpty() ? asGiven : joined(folder, entry);
}

QString resolveExistingPath(const QString& path) {
    // A blank or whitespace-only path returns empty without touching any disk.
    if (path.trimmed().isEmpty())
        return {};
    const QString absolute = normalised(path);
    // Running out of patience gives an empty string, the same as no match.
    return withPatience<QString>(absolute, [absolute] { return resolveAbsolute(absolute); }).value_or(QString());
}

QString resolvePathForWriting(const QString& path) {
    if (path.trimmed().isEmpty())
        return {};
    const QString absolute = normalised(path);
    // Running out of patience gives the normalised path itself, so a write still has somewhere to
    // go.
    return withPatience<QString>(absolute, [absolute] { return forWriting(absolute); }).value_or(absolute);
}

} // namespace platform
