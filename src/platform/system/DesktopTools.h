// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classroom names the tools it opens by their old Windows command lines; on this desktop each is
// the first installed of a short list of familiar tools: the running desktop's own tool first (GNOME's
// settings, Plasma 5's or Plasma 6's, Xfce's, ...), then the tools any desktop may have.
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::sys {

struct ToolCommand {
    QString program; // full path
    QStringList arguments;
};

// Candidate tools for a command line on a desktop named as XDG_CURRENT_DESKTOP names it (a
// colon-separated list, "ubuntu:GNOME"), in the order they are tried.
QList<QStringList> candidatesFor(const QString& commandLine, const QString& currentDesktop);
// The first candidate found on PATH for this desktop; nullopt when none is installed.
std::optional<ToolCommand> findTool(const QString& commandLine);

} // namespace platform::sys
