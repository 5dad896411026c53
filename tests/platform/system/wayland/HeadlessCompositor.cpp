// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeadlessCompositor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Must stay the same id that asCompositorUser passes to setpriv, so that the folders handed over
// here belong to the user the compositor runs as.
constexpr uid_t nobody = 65534;

QString path(const QTemporaryDir& dir, const QString& name) {
    return QDir(dir.path()).filePath(name);
}
} // namespace

// The runtime folder must be 0700 and owned by the compositor's user, while markers stays writable
// by anyone so the bindings' touch works under either user.
HeadlessCompositor::HeadlessCompositor() {
    QDir(dir_.path()).mkpath("rt");
    QDir(dir_.path()).mkpath("home");
    QDir(dir_.path()).mkpath("markers");
    // The compositor's user must reach its folders and write the markers; its runtime folder is its own.
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                           QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    ::chmod(path(dir_, "markers").toLocal8Bit().constData(), 0777);
    ::chmod(path(dir_, "rt").toLocal8Bit().constData(), 0700);
    // Only root can chown; otherwise the compositor runs as the test's own user, who already owns
    // these folders.
    if (geteuid() == 0) {
        for (const char* sub : {"rt", "home"})
            if (::chown(path(dir_, sub).toLocal8Bit().constData(), nobody, nobody) != 0)
                qWarning("could not hand %s to nobody", sub);
    }
    // Merged channels let log() return the compositor's output and errors as one text.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setWorkingDirectory(dir_.path());
}

HeadlessCompositor::~HeadlessCompositor() {
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    // Asks the process to end first, and kills it only if it is still running after three seconds.
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

// Searches PATH; an empty result means the program was not found.
bool HeadlessCompositor::installed(const QString& program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

QString HeadlessCompositor::marker(const QString& name) const {
    return path(dir_, "markers/" + name);
}

QString HeadlessCompositor::log() {
    return QString::fromLocal8Bit(process_.readAll());
}

// Drops the variables of any surrounding session so the compositor opens no nested display, and
// points XDG_RUNTIME_DIR at rt, where waitForSocket looks.
QProcessEnvironment HeadlessCompositor::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY", "SWAYSOCK", "QT_QPA_PLATFORM"})
        env.remove(name);
    env.insert("WLR_BACKENDS", "headless");
    env.insert("WLR_LIBINPUT_NO_DEVICES", "1");
    env.insert("WLR_RENDERER", "pixman");
    env.insert("HOME", path(dir_, "home"));
    env.insert("XDG_RUNTIME_DIR", path(dir_, "rt"));
    return env;
}

// Example: ("sway", {"-c", "f"}) gives ["sway", "-c", "f"] for a normal user; under root it gives
// the setpriv options, then "--", then the same three, for setpriv to run.
QStringList HeadlessCompositor::asCompositorUser(const QString& program, const QStringList& arguments) const {
    QStringList command{program};
    command += arguments;
    if (geteuid() == 0)
        command = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", "--"} + command;
    return command;
}

bool HeadlessCompositor::startSway(const QStringList& config) {
    QFile file(path(dir_, "sway.conf"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write((config.join('\n') + '\n').toUtf8());
    file.close();
    // Readable by others, since under root sway reads it as nobody.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);
    process_.setProcessEnvironment(environment());
    QStringList command = asCompositorUser("sway", {"-c", file.fileName()});
    // Under root the list is setpriv's arguments; otherwise its first entry is the program itself.
    const QString program = geteuid() == 0 ? QStringLiteral("setpriv") : command.takeFirst();
    process_.start(program, command);
    return process_.waitForStarted(5000) && waitForSocket(15000);
}

bool HeadlessCompositor::waitForSocket(int timeoutMs) {
    const QDir rt(path(dir_, "rt"));
    // Polls every 50 ms and gives up early if the compositor has already exited.
    for (QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired(); QThread::msleep(50)) {
        if (process_.state() == QProcess::NotRunning)
            return false;
        const QStringList sockets =
            rt.entryList({"wayland-*"}, QDir::System).filter(QRegularExpression("^wayland-\\d+$"));
        const QStringList ipc = rt.entryList({"sway-ipc.*"}, QDir::System);
        if (!sockets.isEmpty() && !ipc.isEmpty()) {
            display_ = rt.filePath(sockets.first());
            ipc_ = rt.filePath(ipc.first());
            return true;
        }
    }
    return false;
}

QString HeadlessCompositor::shareProgram(const QString& program) {
    const QString copy = path(dir_, QFileInfo(program).fileName());
    // QFile::copy does not overwrite, so an earlier copy is removed first.
    QFile::remove(copy);
    if (!QFile::copy(program, copy))
        return {};
    ::chmod(copy.toLocal8Bit().constData(), 0755);
    return copy;
}

QString HeadlessCompositor::runInCage(const QStringList& command, int timeoutMs) {
    process_.setProcessEnvironment(environment());
    QStringList arguments = asCompositorUser("cage", QStringList{"--"} + command);
    const QString program = geteuid() == 0 ? QStringLiteral("setpriv") : arguments.takeFirst();
    process_.start(program, arguments);
    // Blocks until cage exits, killing it at the timeout, so the returned log is complete.
    if (!process_.waitForFinished(timeoutMs)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
    return log();
}
