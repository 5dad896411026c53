// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A start that finds the claim taken waits this long for its holder, which may still be building its
// boards, to listen (a sanitizer build on a busy machine takes seconds).
constexpr auto kHolderPatience = std::chrono::milliseconds(5000);
constexpr int kAttemptMs = 250;

QString displayName() {
    QString display = qEnvironmentVariable("DISPLAY", qEnvironmentVariable("WAYLAND_DISPLAY", "none"));
    display.replace('/', '_');
    return display;
}

// A folder of this user that nobody else may write into (or, for a runtime folder, even enter): no
// other user can put a file of theirs, or a link, under the names the classroom uses there.
bool isOwnFolder(const QString& folder, mode_t closedTo) {
    struct stat info {};
    return !folder.isEmpty() && ::stat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & closedTo) == 0;
}

bool isPrivateRuntimeDir(const QString& dir) {
    return isOwnFolder(dir, 077);
}

// A folder of the user's own within the classroom's data folder: made private whatever the umask (one
// that leaves folders group-writable, as on systems with a group for each user, included).
std::optional<QString> ownDataFolder() {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(data) && !qEnvironmentVariable("HOME").isEmpty())
        data = qEnvironmentVariable("HOME") + "/.local/share";
    if (!QDir::isAbsolutePath(data) || !QDir().mkpath(data + "/pipkins-classroom"))
        return std::nullopt;
    const QString mine = data + "/pipkins-classroom/.one-classroom";
    ::mkdir(QFile::encodeName(mine).constData(), 0700);
    if (isOwnFolder(mine, 077))
        return mine;
    return std::nullopt;
}

// Where the claim lives: the private runtime folder and the classroom's data folder, both, so that a
// start with a runtime folder and one without (none set, or one shared like /tmp) still meet; the
// last of them, the one both have, also holds the socket. Without either, the start folder if it is
// this user's alone.
QStringList claimFolders() {
    QStringList folders;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateRuntimeDir(runtime))
        folders.append(runtime);
    if (const std::optional<QString> data = ownDataFolder())
        folders.append(*data);
    if (folders.isEmpty() && isOwnFolder(QDir::currentPath(), 022))
        folders.append(QDir::currentPath());
    return folders;
}

const QStringList& folders() {
    static const QStringList found = claimFolders();
    return found;
}

QString baseName() {
    return "pipkins-classroom-" + displayName();
}

// Whoever is on the other end must be this user: an abstract name can be taken by anyone.
bool peerIsThisUser(qintptr descriptor) {
    struct ucred peer {};
    socklen_t length = sizeof peer;
    return ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
}

enum class Lock { ours, held, unavailable };

// flock(2) is the one atomic "is anyone there? I am here": the kernel gives it to one process and
// takes it back when that process ends, however it ends. The descriptor stays open for the process's
// life and is closed in the tools it launches, so none of them keeps the claim after it.
Lock takeLock(const QString& path) {
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return Lock::unavailable;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()) {
        ::close(descriptor);
        return Lock::unavailable;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return Lock::ours;
    const bool held = errno == EWOULDBLOCK;
    ::close(descriptor);
    return held ? Lock::held : Lock::unavailable;
}

bool askForwardOnce(int waitMs) {
    QLocalSocket socket;
    if (SingleInstance::usesAbstractName())
        socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(SingleInstance::serverName());
    if (!socket.waitForConnected(waitMs))
        return false;
    // A listener of another user is no classroom of ours.
    if (!peerIsThisUser(socket.socketDescriptor()))
        return false;
    socket.write("forward\n");
    socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    return true;
}

// The holder of the claim may not be listening yet; it will be once its boards are built.
void askHolderForward() {
    const auto until = std::chrono::steady_clock::now() + kHolderPatience;
    while (!askForwardOnce(kAttemptMs) && std::chrono::steady_clock::now() < until)
        QThread::msleep(50);
}

} // namespace

bool SingleInstance::usesAbstractName() {
    if (folders().isEmpty())
        return true;
    // A socket's path must fit sockaddr_un; a deep home folder may not.
    const QByteArray path = QFile::encodeName(folders().last() + '/' + baseName());
    return path.size() >= qsizetype(sizeof(sockaddr_un::sun_path));
}

// Where no private folder can hold the name, it lives in the abstract namespace, where anyone can
// take it first; a caller there is asked who it is.
QString SingleInstance::serverName() {
    if (usesAbstractName())
        return QString("pipkins-classroom-%1-%2").arg(::getuid()).arg(displayName());
    return folders().last() + '/' + baseName();
}

bool SingleInstance::claim() {
    bool claimed = false;
    // Always in the same order, so that two starts never each hold one lock and both leave.
    for (const QString& folder : folders()) {
        switch (takeLock(folder + '/' + baseName() + ".lock")) {
        case Lock::ours:
            claimed = true;
            break;
        case Lock::held:
            askHolderForward();
            return false;
        case Lock::unavailable:
            break;
        }
    }
    if (claimed)
        return true;
    // Without a place for the claim, asking is all there is: two starts at one moment may both stay.
    std::fputs("pipkins-classroom: no private folder for the one-classroom claim; a second start at the same "
               "moment may open a second classroom\n",
               stderr);
    return !askForwardOnce(500);
}

SingleInstance::SingleInstance(std::function<void()> comeForward)
    : server_(new QLocalServer(this)), comeForward_(std::move(comeForward)) {
    if (usesAbstractName()) {
        server_->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    } else {
        // A classroom that ended without tidying up leaves its socket behind; the claim says no other
        // classroom of ours is listening on it.
        QLocalServer::removeServer(serverName());
        server_->setSocketOptions(QLocalServer::UserAccessOption);
    }
    // Another user may hold an abstract name first: the classroom still runs, only unable to be called.
    if (!server_->listen(serverName()))
        std::fprintf(stderr, "pipkins-classroom: a later start cannot call this classroom forward: %s\n",
                     qPrintable(server_->errorString()));
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* caller = server_->nextPendingConnection()) {
            connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            if (!peerIsThisUser(caller->socketDescriptor())) {
                caller->abort();
                continue;
            }
            if (comeForward_)
                comeForward_();
        }
    });
}
