// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/LaunchedTools.h"

#include "platform/system/DesktopTools.h"

#include <QProcess>
#include <algorithm>

namespace platform::sys {
namespace {

// A tool asked to end at the classroom's end gets this long before it is killed.
constexpr int endingMs = 1000;

QString normalised(const QString& commandLine) {
    return commandLine.trimmed().toLower();
}

} // namespace

LaunchedTools::LaunchedTools() = default;

LaunchedTools::~LaunchedTools() {
    for (const Tool& tool : tools_)
        if (alive(tool))
            tool.process->terminate();
    for (const Tool& tool : tools_)
        if (alive(tool) && !tool.process->waitForFinished(endingMs)) {
            tool.process->kill();
            tool.process->waitForFinished(endingMs);
        }
}

Launch LaunchedTools::start(const QString& commandLine) {
    const std::optional<ToolCommand> command = findTool(commandLine);
    if (!command)
        return {0, true};
    forgetEnded();
    auto process = std::make_unique<QProcess>();
    process->setProgram(command->program);
    process->setArguments(command->arguments);
    // Nobody reads a tool's output: a pipe left full would stop it.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted())
        return {};
    const long pid = long(process->processId());
    tools_.push_back({std::move(process), pid, normalised(commandLine)});
    return {pid, false};
}

const LaunchedTools::Tool* LaunchedTools::find(long pid) const {
    const auto it = std::find_if(tools_.begin(), tools_.end(), [pid](const Tool& t) { return t.pid == pid; });
    return it == tools_.end() ? nullptr : &*it;
}

// Asked of the process itself, now: Qt would otherwise learn of its end only when the event loop
// next runs, and a handler asking in between would take a tool that has ended for one still open.
bool LaunchedTools::alive(const Tool& tool) {
    if (tool.process->state() == QProcess::NotRunning)
        return false;
    tool.process->waitForFinished(0);
    return tool.process->state() != QProcess::NotRunning;
}

void LaunchedTools::forgetEnded() {
    std::erase_if(tools_, [](const Tool& t) { return !alive(t); });
}

bool LaunchedTools::running(long pid) const {
    const Tool* tool = pid > 0 ? find(pid) : nullptr;
    return tool && alive(*tool);
}

std::vector<long> LaunchedTools::runningFor(const QString& commandLine) const {
    const QString command = normalised(commandLine);
    std::vector<long> pids;
    for (const Tool& tool : tools_)
        if (tool.command == command && alive(tool))
            pids.push_back(tool.pid);
    return pids;
}

bool LaunchedTools::askToEnd(long pid) {
    const Tool* tool = pid > 0 ? find(pid) : nullptr;
    if (!tool || !alive(*tool))
        return false;
    tool->process->terminate();
    return true;
}

} // namespace platform::sys
