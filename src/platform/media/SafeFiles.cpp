// SPDX-License-Identifier: LicenseRef-proprietary
#include "platform/media/SafeFiles.h"

#include "platform/media/Patience.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Each pass asks the kernel for up to 64 KiB more, so a file of 150,000 bytes takes three reads
// with data and a fourth that returns 0 at the end.
constexpr qint64 kChunk = 64 * 1024;
// The stamp joins size, modification time in nanoseconds and inode number, so a file replaced by
// rename under the same name gets a new inode and compares different even with equal size and
// time.
FileStamp stampOf(const struct stat& info) {
    return {qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            quint64(info.st_ino)};
}

// Appends to bytes until read returns 0 (true), fails other than by EINTR (false), or the bytes
// pass limit (false); the file may grow after fstat, so the limit is checked again here, e.g.
// limit 100,000 and a file grown to 140,000 stops after the second read, holding 131,072 bytes.
bool readToEnd(int descriptor, qint64 limit, QByteArray& bytes) {
    for (;;) {
        const qsizetype had = bytes.size();
        bytes.resize(had + kChunk);
        const ssize_t got = ::read(descriptor, bytes.data() + had, kChunk);
        if (got < 0 && errno == EINTR) {
            bytes.resize(had);
            continue;
        }
        // A failed read adds nothing: the spare room made for it is cut off again.
        bytes.resize(had + std::max<ssize_t>(got, 0));
        if (got <= 0)
            return got == 0;
        if (bytes.size() > limit)
            return false;
    }
}

// Checks and reads through one descriptor, so the file that fstat judged is the very one whose
// bytes are read, even if the name is pointed elsewhere meanwhile.
FileRead readNow(const QByteArray& path, qint64 limit) {
    FileRead read;
    // Non-blocking, so that opening a FIFO with no writer returns at once and is refused below.
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        // Only ENOENT and ENOTDIR count as missing; any other error, such as EACCES or ELOOP, is
        // failed.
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
        // A read that passed the limit is told apart from an I/O error by the size of what was
        // gathered; in both cases the partial bytes are dropped so no caller sees half a file.
        read.status = whole                       ? FileRead::Status::ok
                      : read.bytes.size() > limit ? FileRead::Status::tooLarge
                                                  : FileRead::Status::failed;
        if (!whole)
            read.bytes.clear();
    }
    ::close(descriptor);
    return read;
}

} // namespace

// An empty path is missing without a system call; when withPatience yields no value the result is
// tooSlow with no bytes and no stamp.
FileRead readRegularFile(const QString& path, qint64 limit) {
    if (path.isEmpty())
        return {FileRead::Status::missing, {}, {}};
    std::optional<FileRead> read =
        withPatience<FileRead>(path, [name = QFile::encodeName(path), limit] { return readNow(name, limit); });
    return read ? std::move(*read) : FileRead{FileRead::Status::tooSlow, {}, {}};
}

// stat follows links, so a link to a regular file gives that file's stamp; a failed stat, a
// non-regular file and no answer in time all give nullopt.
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

// lstat does not follow links, so a link is reported as a link whatever it points to; only a
// non-link gets its size, and an error other than ENOENT is unknown.
PathEntry lookAt(const QString& path) {
    if (path.isEmpty())
        return {PathEntry::Kind::missing, 0};
    return withPatience<PathEntry>(
               path,
               [name = QFile::encodeName(path)]() -> PathEntry {
                   struct stat info {};
                   if (::lstat(name.constData(), &info) != 0)
                       return {errno == ENOENT ? PathEntry::Kind::missing : PathEntry::Kind::unknown, 0};
                   if (S_ISLNK(info.st_mode))
                       return {PathEntry::Kind::link, 0};
                   return {S_ISREG(info.st_mode) ? PathEntry::Kind::regular : PathEntry::Kind::other,
                           qint64(info.st_size)};
               })
        .value_or(PathEntry{});
}

// A short write continues from where it stopped and EINTR retries; a return of 0 or any other
// error ends with false.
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

// The temporary sits in the target's own folder, named "." plus the file name plus six characters
// mkostemp fills in, so rename stays within one file system.
bool replaceFile(const QString& path, const std::function<bool(int descriptor)>& write) {
    if (path.isEmpty())
        return false;
    const QFileInfo target(path);
    const QByteArray final = QFile::encodeName(target.absoluteFilePath());
    QByteArray temporary = QFile::encodeName(target.absolutePath() + "/." + target.fileName()) + ".XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // mkostemp makes the file private; the child's files are read by the family's other programs too.
    bool written = ::fchmod(descriptor, 0644) == 0 && write(descriptor) && ::fsync(descriptor) == 0;
    // close runs even after a failed write, so the descriptor is always released; its own failure
    // also counts as a failed write.
    written = ::close(descriptor) == 0 && written;
    // rename(2) replaces the name in the folder in one step, a link as well as a file, and never
    // touches what a link pointed to.
    if (written && std::rename(temporary.constData(), final.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    // On any failure the temporary is removed and the target keeps its old contents.
    return false;
}

} // namespace platform
