// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tools the classroom started, owned as its child processes: whether one still runs is known from
// the process itself, so a process id the system has since given to another program is never taken
// for the tool, and ending a tool never reaches anything else. Tools still running when the classroom
// goes are ended with it.
#include <QString>
#include <memory>
#include <vector>

class QProcess;

namespace platform::sys {

struct Launch {
    long taskId = 0;             // the process id; 0 when nothing started
    bool programMissing = false; // no tool for the command exists on this desktop
};

class LaunchedTools {
public:
    LaunchedTools();
    ~LaunchedTools();
    LaunchedTools(const LaunchedTools&) = delete;
    LaunchedTools& operator=(const LaunchedTools&) = delete;

    // Starts this desktop's tool for one of the classroom's command lines.
    Launch start(const QString& commandLine);
    // Whether `pid` is a tool started here that still runs.
    bool running(long pid) const;
    // The tools started for the command line that still run, oldest first.
    std::vector<long> runningFor(const QString& commandLine) const;
    // Asks a running tool to end (SIGTERM), as closing its window would; false when it is not ours or
    // has gone.
    bool askToEnd(long pid);

private:
    struct Tool {
        std::unique_ptr<QProcess> process;
        long pid;
        QString command;
    };
    const Tool* find(long pid) const;
    static bool alive(const Tool& tool);
    void forgetEnded();

    std::vector<Tool> tools_;
};

} // namespace platform::sys
