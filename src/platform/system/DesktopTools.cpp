// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/DesktopTools.h"

#include <QStandardPaths>

namespace platform::sys {
namespace {

enum class Tool { Mixer, MouseSettings, Unknown };

// Matching uses the trimmed, lower-case line: anything ending in sndvol32.exe is the mixer, and a
// line starting with control.exe that contains "mouse" is the mouse settings.
Tool toolFor(const QString& commandLine) {
    const QString c = commandLine.trimmed().toLower();
    if (c.endsWith("sndvol32.exe"))
        return Tool::Mixer;
    if (c.startsWith("control.exe") && c.contains("mouse"))
        return Tool::MouseSettings;
    return Tool::Unknown;
}

// One entry per desktop: the names it answers to, and for each tool the candidate commands in
// order of preference, program first and then its arguments.
struct ToolLists {
    QStringList desktops; // as XDG_CURRENT_DESKTOP names them, upper case
    QList<QStringList> mixer;
    QList<QStringList> mouse;
};

// Plasma 6 opens one settings module with kcmshell6, Plasma 5 with kcmshell5; systemsettings opens it
// where neither is installed.
const QList<ToolLists>& desktopTools() {
    // Built once, on the first call.
    static const QList<ToolLists> tools = {
        {{"GNOME", "UNITY", "BUDGIE"}, {{"gnome-control-center", "sound"}}, {{"gnome-control-center", "mouse"}}},
        {{"KDE"},
         {{"kcmshell6", "kcm_pulseaudio"}, {"kcmshell5", "kcm_pulseaudio"}, {"pavucontrol-qt"}},
         {{"kcmshell6", "kcm_mouse"}, {"kcmshell5", "kcm_mouse"}, {"systemsettings", "kcm_mouse"}}},
        {{"XFCE"}, {{"pavucontrol"}, {"xfce4-mixer"}}, {{"xfce4-mouse-settings"}}},
        {{"LXQT"}, {{"pavucontrol-qt"}}, {{"lxqt-config-input"}}},
        {{"LXDE"}, {{"pavucontrol"}}, {{"lxinput"}}},
        {{"MATE"}, {{"mate-volume-control"}}, {{"mate-mouse-properties"}}},
        {{"X-CINNAMON", "CINNAMON"}, {{"cinnamon-settings", "sound"}}, {{"cinnamon-settings", "mouse"}}},
    };
    return tools;
}

// For a window manager without a desktop of its own (openbox, icewm, sway), or when the desktop's
// own tool is not installed.
const ToolLists anyDesktop = {
    {},
    {{"pavucontrol"},
     {"pavucontrol-qt"},
     {"gnome-control-center", "sound"},
     {"kcmshell6", "kcm_pulseaudio"},
     {"kcmshell5", "kcm_pulseaudio"},
     {"mate-volume-control"},
     {"kmix"}},
    {{"gnome-control-center", "mouse"},
     {"xfce4-mouse-settings"},
     {"lxqt-config-input"},
     {"lxinput"},
     {"kcmshell6", "kcm_mouse"},
     {"kcmshell5", "kcm_mouse"},
     {"mate-mouse-properties"},
     {"cinnamon-settings", "mouse"}},
};

// Any tool other than Mixer gets the mouse list. Unknown never reaches here, because candidatesFor
// returns early for it.
const QList<QStringList>& listFor(const ToolLists& tools, Tool tool) {
    return tool == Tool::Mixer ? tools.mixer : tools.mouse;
}

// A candidate already present keeps its earlier place, so a tool listed by both the desktop and
// the fallback list is tried once.
void append(QList<QStringList>& to, const QList<QStringList>& candidates) {
    for (const QStringList& candidate : candidates)
        if (!to.contains(candidate))
            to << candidate;
}

} // namespace

QList<QStringList> candidatesFor(const QString& commandLine, const QString& currentDesktop) {
    const Tool tool = toolFor(commandLine);
    // An unrecognised command line yields no candidates, and findTool then returns nullopt.
    if (tool == Tool::Unknown)
        return {};
    QList<QStringList> candidates;
    // Each colon-separated name is tried in order, upper-cased and skipping empty parts.
    // "ubuntu:GNOME" gives UBUNTU, which matches no entry, then GNOME, which adds
    // gnome-control-center with sound or mouse.
    for (const QString& name : currentDesktop.toUpper().split(':', Qt::SkipEmptyParts))
        for (const ToolLists& desktop : desktopTools())
            if (desktop.desktops.contains(name.trimmed()))
                append(candidates, listFor(desktop, tool));
    // The fallback list comes after the tools of every matched desktop, so it alone applies when
    // the variable is empty or names no listed desktop.
    append(candidates, listFor(anyDesktop, tool));
    return candidates;
}

std::optional<ToolCommand> findTool(const QString& commandLine) {
    const QString desktop = QString::fromLocal8Bit(qgetenv("XDG_CURRENT_DESKTOP"));
    for (const QStringList& candidate : candidatesFor(commandLine, desktop)) {
        // Only the program name is searched on PATH. The first candidate found wins, and the rest
        // of its list becomes the arguments.
        const QString path = QStandardPaths::findExecutable(candidate.first());
        if (!path.isEmpty())
            return ToolCommand{path, candidate.mid(1)};
    }
    // Reached when no candidate's program is installed, or when the command line is not
    // recognised.
    return std::nullopt;
}

} // namespace platform::sys
