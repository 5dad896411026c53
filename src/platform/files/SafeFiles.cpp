// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SafeFiles.h"

#include "platform/Patience.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr qint64 kChunk = 64 * 1024;
FileStamp stampOf(const struct stat& info) {
    return {qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            quint64(info.st_ino)};
}

bool readToEnd(int descriptor, qint64 limit, QByteArray& bytes) {
    for (;;) {
        const qsizetype had = bytes.size();
        bytes.resize(had + kChunk);
        const ssize_t got = ::read(descriptor, bytes.data() + had, kChunk);
        if (got < 0 && errno == EINTR) {
            bytes.resize(had);
            continue;
        }
        bytes.resize(had + std::max<ssize_t>(got, 0));
        if (got <= 0)
            return got == 0;
        if (bytes.size() > limit)
            return false;
    }
}

FileRead readNow(const QByteArray& path, qint64 limit) {
    FileRead read;
    // Non-blocking, so that opening a FIFO with no writer returns at once and is refused below.
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        read.status = errno == ENOENT || errno == ENOTDIR ? FileRead::Status::missing : FileRead::Status::failed;
        return read;
    }
    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        read.status = FileRead::Status::failed;
    else if (!S_ISREG(info.st_mode))
        read.status = FileRead::Status::notRegular;
    else if (info.st_size > limit)
        read.status = FileRead::Status::tooLarge;
    else {
        read.stamp = stampOf(info);
        read.bytes.reserve(qsizetype(info.st_size) + 1);
        const bool whole = readToEnd(descriptor, limit, read.bytes);
        read.status = whole                       ? FileRead::Status::ok
                      : read.bytes.size() > limit ? FileRead::Status::tooLarge
                                                  : FileRead::Status::failed;
        if (!whole)
            read.bytes.clear();
    }
    ::close(descriptor);
    return read;
}

// What marks a temporary file as one of the classroom's saves; mkostemp's six letters follow it.
constexpr char kSaveMark[] = ".pipkins-classroom-save-";

// ".write.txt.pipkins-classroom-save-Ab12Cd" for a save of write.txt (of any case: the names are
// matched so in the start folder).
bool isSaveLeftoverName(const QString& name, const QStringList& savedNames) {
    const qsizetype mark = name.lastIndexOf(QLatin1String(kSaveMark));
    if (!name.startsWith('.') || mark < 1 || name.size() - mark - qsizetype(sizeof kSaveMark - 1) != 6)
        return false;
    for (const QChar letter : name.sliced(mark + qsizetype(sizeof kSaveMark - 1)))
        if (letter.unicode() > 127 || !letter.isLetterOrNumber())
            return false;
    return savedNames.contains(name.sliced(1, mark - 1), Qt::CaseInsensitive);
}

// Only a regular file is opened at all (a device may act on being opened), without following a link;
// it is removed only while it is still the file that was looked at, and only when no running save
// holds it.
bool removeIfLeftover(int folder, const char* name) {
    struct stat named {};
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
        named.st_uid != ::getuid())
        return false;
    const int descriptor = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat opened {};
    const bool removed = ::fstat(descriptor, &opened) == 0 && opened.st_ino == named.st_ino &&
                         opened.st_dev == named.st_dev && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
                         ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_ino == opened.st_ino &&
                         named.st_dev == opened.st_dev && ::unlinkat(folder, name, 0) == 0;
    ::close(descriptor);
    return removed;
}

int removeLeftoversNow(const QByteArray& where, const QStringList& savedNames) {
    const int folder = ::open(where.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return 0;
    int removed = 0;
    if (DIR* listing = ::fdopendir(::dup(folder))) {
        QList<QByteArray> names;
        while (const dirent* entry = ::readdir(listing))
            if (isSaveLeftoverName(QFile::decodeName(entry->d_name), savedNames))
                names.append(entry->d_name);
        ::closedir(listing);
        for (const QByteArray& name : names)
            removed += removeIfLeftover(folder, name.constData()) ? 1 : 0;
    }
    ::close(folder);
    return removed;
}

} // namespace

FileRead readRegularFile(const QString& path, qint64 limit) {
    if (path.isEmpty())
        return {FileRead::Status::missing, {}, {}};
    std::optional<FileRead> read =
        withPatience<FileRead>(path, [name = QFile::encodeName(path), limit] { return readNow(name, limit); });
    return read ? std::move(*read) : FileRead{FileRead::Status::tooSlow, {}, {}};
}

std::optional<FileStamp> regularFileStamp(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    return withPatience<std::optional<FileStamp>>(path,
                                                  [name = QFile::encodeName(path)]() -> std::optional<FileStamp> {
                                                      struct stat info {};
                                                      if (::stat(name.constData(), &info) != 0 ||
                                                          !S_ISREG(info.st_mode))
                                                          return std::nullopt;
                                                      return stampOf(info);
                                                  })
        .value_or(std::nullopt);
}

PathEntry lookAt(const QString& path) {
    if (path.isEmpty())
        return {PathEntry::Kind::missing, 0};
    return withPatience<PathEntry>(
               path,
               [name = QFile::encodeName(path)]() -> PathEntry {
                   struct stat info {};
                   if (::lstat(name.constData(), &info) != 0)
                       return {errno == ENOENT ? PathEntry::Kind::missing : PathEntry::Kind::unknown, 0};
                   const PathEntry::Kind kind = S_ISLNK(info.st_mode)   ? PathEntry::Kind::link
                                                : S_ISREG(info.st_mode) ? PathEntry::Kind::regular
                                                                        : PathEntry::Kind::other;
                   return {kind,
                           kind == PathEntry::Kind::link ? 0 : qint64(info.st_size),
                           unsigned(info.st_mode & 07777),
                           unsigned(info.st_uid),
                           unsigned(info.st_gid),
                           quint64(info.st_nlink)};
               })
        .value_or(PathEntry{});
}

bool writeAll(int descriptor, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        // With SIGXFSZ ignored a file size limit shows here as EFBIG, like a full disk as ENOSPC.
        const ssize_t put = ::write(descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

bool replaceFile(const QString& path, const std::function<bool(int descriptor)>& write, const NewFileAccess& access) {
    if (path.isEmpty())
        return false;
    const QFileInfo target(path);
    const QByteArray final = QFile::encodeName(target.absoluteFilePath());
    QByteArray temporary = QFile::encodeName(target.absolutePath() + "/." + target.fileName()) + kSaveMark + "XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // Held while the save runs and let go by the kernel however it ends: the next start tells a
    // killed save's leftover from a save still running (another classroom of the user's on another
    // display, in the same folder) by this.
    ::flock(descriptor, LOCK_EX | LOCK_NB);
    // mkostemp makes the file private; the child's files are read by the family's other programs too.
    bool written = ::fchmod(descriptor, access.mode) == 0 &&
                   (!access.group || ::fchown(descriptor, uid_t(-1), gid_t(*access.group)) == 0) && write(descriptor) &&
                   ::fsync(descriptor) == 0;
    written = ::close(descriptor) == 0 && written;
    // rename(2) replaces the name in the folder in one step, a link as well as a file, and never
    // touches what a link pointed to.
    if (written && std::rename(temporary.constData(), final.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

int removeLeftoverSaves(const QString& folder, const QStringList& savedNames) {
    const QByteArray where = QFile::encodeName(folder);
    // A folder on a disk that does not answer is left for a later start.
    return withPatience<int>(folder, [where, savedNames] { return removeLeftoversNow(where, savedNames); }).value_or(0);
}

} // namespace platform
