// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the classroom asks of the desktop: the key lock that keeps the child inside, and starting,
// finding and closing the tools a parent opens. The desktop's own backend carries them out (X11 or a
// Wayland compositor); elsewhere the services do nothing and report failure.
#include "platform/system/LaunchedTools.h"

#include <QString>
#include <memory>

class QWidget;

namespace platform::sys {

class SystemServices {
public:
    virtual ~SystemServices() = default;
    static std::unique_ptr<SystemServices> forThisDesktop();

    // Keeps the window manager's task-switching keys away from the desktop while engaged; the
    // classroom's own windows still get every key.
    virtual void engageKeyLock(QWidget* window) = 0;
    virtual void releaseKeyLock() = 0;
    virtual bool keyLockEngaged() const = 0;
    // Starts the desktop's tool for one of the classroom's command lines ("c:\windows\sndvol32.exe",
    // "CONTROL.EXE Mouse").
    virtual Launch runProgram(const QString& commandLine) { return launched_.start(commandLine); }
    // Brings the window of a tool the classroom started, and that still runs, to the front; false when
    // there is none.
    bool activateTask(long taskId);
    // Asks the tool last activated to close: its window as the desktop's Alt+F4 would where the
    // desktop lets the classroom reach it, else its process. Never one of the classroom's own windows.
    // False when there is none.
    bool closeActivatedWindow();
    // Asks a tool the classroom started to end, for when its window cannot be reached (it is still
    // opening). Only a task id that runProgram returned and that still runs; false otherwise.
    bool endTask(long taskId) { return launched_.askToEnd(taskId); }
    // Closes every tool started for the command line that still runs: by its window where it has one,
    // else by asking its process to end. False when none runs.
    bool closeTools(const QString& commandLine);

protected:
    // The desktop's part of activating a running tool: its window to the front. False when it has none
    // to show (yet).
    virtual bool showToolWindow(long taskId) = 0;
    // Sends the window last shown the close request of its title bar; false when the desktop cannot,
    // and the tool's process is asked to end instead.
    virtual bool closeToolWindow() { return false; }

private:
    // Every tool started is owned here, so that ending one never reaches another program.
    LaunchedTools launched_;
    long activated_ = 0;
};

// The backend for desktops the classroom cannot steer: nothing is locked, nothing is started.
class NullSystemServices : public SystemServices {
public:
    void engageKeyLock(QWidget*) override {}
    void releaseKeyLock() override {}
    bool keyLockEngaged() const override { return false; }
    Launch runProgram(const QString&) override { return {}; }

protected:
    bool showToolWindow(long) override { return false; }
};

} // namespace platform::sys
