// SPDX-License-Identifier: GPL-3.0-or-later
// Which tool the volume button and the mouse gate open: the running desktop's own, of the release it
// is (Plasma 5 or 6), and otherwise one any desktop may have. The tools are real executable files on
// a PATH of their own.
#include "platform/system/DesktopTools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One desktop case: the XDG_CURRENT_DESKTOP value, the programs placed on PATH, and the Windows
// command line passed to findTool.
struct Case {
    const char* name;
    const char* currentDesktop;
    QStringList installed;
    const char* commandLine;
    QStringList expected; // the program's file name and its arguments; empty: none found
};

// Makes gtest name a failing case by its name field rather than by its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The two Windows command lines the program passes for the volume mixer and the mouse settings.
const char* const mixer = "c:\\windows\\sndvol32.exe";
const char* const mouse = "CONTROL.EXE Mouse";
// Every candidate tool at once, so that in those cases the desktop name alone decides which tool
// is chosen.
const QStringList everything = {"pavucontrol",      "pavucontrol-qt", "gnome-control-center", "kcmshell5",
                                "kcmshell6",        "systemsettings", "xfce4-mouse-settings", "mate-mouse-properties",
                                "lxqt-config-input"};

class DesktopToolsTest : public ::testing::TestWithParam<Case> {
protected:
    // PATH is replaced by the temporary folder alone, so only the stubs installed by the case can
    // be found. Both variables are saved first and restored in TearDown.
    void SetUp() override {
        pathBefore_ = qgetenv("PATH");
        desktopBefore_ = qgetenv("XDG_CURRENT_DESKTOP");
        ASSERT_TRUE(bin_.isValid());
        qputenv("PATH", bin_.path().toLocal8Bit());
    }
    void TearDown() override {
        qputenv("PATH", pathBefore_);
        qputenv("XDG_CURRENT_DESKTOP", desktopBefore_);
    }
    // Writes an empty shell script and marks it executable for its owner, so the lookup sees it as
    // a runnable program.
    void install(const QString& program) {
        QFile file(QDir(bin_.path()).filePath(program));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir bin_;
    QByteArray pathBefore_, desktopBefore_;
};

TEST_P(DesktopToolsTest, OpensTheDesktopsOwnTool) {
    const Case& c = GetParam();
    for (const QString& program : c.installed)
        install(program);
    qputenv("XDG_CURRENT_DESKTOP", c.currentDesktop);
    const std::optional<platform::sys::ToolCommand> tool = platform::sys::findTool(c.commandLine);
    if (c.expected.isEmpty()) {
        EXPECT_FALSE(tool.has_value()) << tool->program.toStdString();
        return;
    }
    ASSERT_TRUE(tool.has_value());
    // The found program's file name followed by its arguments must match the expected list. The
    // next check confirms it was found in the test's own folder.
    EXPECT_EQ(QStringList{QFileInfo(tool->program).fileName()} + tool->arguments, c.expected);
    EXPECT_EQ(QFileInfo(tool->program).absolutePath(), bin_.path());
}

// ubuntu:GNOME shows that a colon-separated desktop list still counts as GNOME. The KDE cases fall
// back from kcmshell6 to kcmshell5 and then to systemsettings. An empty desktop name uses
// gnome-control-center for the mouse. GNOME without its settings tool falls back to pavucontrol.
// No installed tool, or an unknown command line, gives none.
INSTANTIATE_TEST_SUITE_P(
    Desktops, DesktopToolsTest,
    ::testing::Values(
        Case{"gnome_mouse", "GNOME", everything, mouse, {"gnome-control-center", "mouse"}},
        Case{"ubuntus_gnome_volume", "ubuntu:GNOME", everything, mixer, {"gnome-control-center", "sound"}},
        Case{"plasma6_mouse", "KDE", everything, mouse, {"kcmshell6", "kcm_mouse"}},
        Case{"plasma6_volume", "KDE", everything, mixer, {"kcmshell6", "kcm_pulseaudio"}},
        Case{"plasma5_mouse", "KDE", {"kcmshell5", "gnome-control-center"}, mouse, {"kcmshell5", "kcm_mouse"}},
        Case{"plasma6_without_kcmshell",
             "KDE",
             {"systemsettings", "gnome-control-center"},
             mouse,
             {"systemsettings", "kcm_mouse"}},
        Case{"xfce_mouse", "XFCE", everything, mouse, {"xfce4-mouse-settings"}},
        Case{"mate_mouse", "MATE", everything, mouse, {"mate-mouse-properties"}},
        Case{"lxqt_volume", "LXQt", everything, mixer, {"pavucontrol-qt"}},
        Case{"sway_volume", "sway", everything, mixer, {"pavucontrol"}},
        Case{"openbox_mouse", "", everything, mouse, {"gnome-control-center", "mouse"}},
        Case{"gnome_without_its_settings", "GNOME", {"pavucontrol"}, mixer, {"pavucontrol"}},
        Case{"nothing_installed", "KDE", {}, mouse, {}},
        Case{"command_line_of_no_tool", "GNOME", everything, "notepad.exe", {}}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
