// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopStandIns.h"

#include <QDir>
#include <QFile>
#include <csignal>

// PATH is saved first, then the temporary folder goes in front of it, so both linked names are
// found before any real tool. The second link is tried only if the first worked, and ready_ stays
// false if either fails, though PATH is changed either way.
DesktopStandIns::DesktopStandIns() : oldPath_(qgetenv("PATH")) {
    ready_ = dir_.isValid() && QFile::link(program(), QDir(dir_.path()).filePath("pavucontrol")) &&
             QFile::link(program(), QDir(dir_.path()).filePath("gnome-control-center"));
    qputenv("PATH", (dir_.path() + ":" + oldPath_).toLocal8Bit());
}

// Every remembered process gets SIGTERM before PATH is restored; the folder with the links goes
// afterwards, when dir_ is destroyed.
DesktopStandIns::~DesktopStandIns() {
    for (const qint64 pid : started_)
        ::kill(pid_t(pid), SIGTERM);
    qputenv("PATH", oldPath_);
}

void DesktopStandIns::remember(qint64 pid) {
    if (pid > 0)
        started_ << pid;
}

QString DesktopStandIns::program() {
    return QStringLiteral(PIPKIN_DESKTOP_TOOL);
}
