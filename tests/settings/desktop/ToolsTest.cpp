// SPDX-License-Identifier: GPL-3.0-or-later
// The parent's tools on a real X server with a real window manager: the volume button starts the
// desktop's mixer (or says it is missing), a second click replaces the first mixer, the mouse gate
// starts the mouse settings only for the right password, and the goodbye closes what was opened.
#include "DesktopStandIns.h"
#include "Input.h"
#include "SettingsFixture.h"

#include "platform/MessageBox.h"
#include "platform/system/X11SystemServices.h"

#include <QFileInfo>
#include <QProcess>
#include <csignal>

namespace {

class ToolsTest : public SettingsFixture {
public:
    // The tools are checked before SettingsFixture::SetUp, so a desktop without them stops the
    // test before any classroom is built. The cast then fails the test unless the room's system
    // services are the X11 backend.
    void SetUp() override {
        ASSERT_TRUE(tools_.ready());
        SettingsFixture::SetUp();
        ASSERT_NE(dynamic_cast<platform::sys::X11SystemServices*>(&room().system()), nullptr)
            << "these tests need the X11 backend (run them through with_desktop.sh)";
    }

protected:
    // Signal 0 sends nothing and only asks whether the process exists and may be signalled. Zero
    // and negative pids name process groups, so they count as not running.
    static bool running(long pid) { return pid > 0 && ::kill(pid_t(pid), 0) == 0; }

    // Shown on the screen, so the window manager has taken it in, as it has long before a parent's
    // second click.
    static bool hasWindow(long pid) {
        QProcess p;
        p.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)});
        // After at most five seconds the output is read anyway, so a hung or missing xdotool
        // counts as no window.
        p.waitForFinished(5000);
        // xdotool prints one window id per line, so any output means at least one visible window
        // belongs to the pid.
        return !p.readAllStandardOutput().trimmed().isEmpty();
    }

    // Each test passes every pid it causes to start through here, even one that is expected to end
    // by itself.
    void remember(long pid) { tools_.remember(pid); }

    DesktopStandIns tools_;
};

bool showsTeddyBye(const platform::Image& picture) {
    // Only the file name is compared, ignoring case, so the folder and the letter case of the
    // teddy file do not matter.
    return QFileInfo(picture.pictureFile()).fileName().compare("TEDBYE.ICO", Qt::CaseInsensitive) == 0;
}

TEST_F(ToolsTest, MissingMixerIsReportedOncePerClick) {
    const QTemporaryDir emptyPath;
    // An empty temporary directory as the whole PATH leaves no mixer to find.
    qputenv("PATH", emptyPath.path().toLocal8Bit());
    requestVolume();
    ASSERT_TRUE(abc().volume.visible());
    for (int click = 1; click <= 2; ++click) {
        abc().A.click();
        abc().volume.click();
        // The count must equal the click number, 1 then 2, so each click adds exactly one message
        // and not one per earlier failure.
        ASSERT_EQ(platform::MessageBox::captured().size(), click);
        EXPECT_EQ(platform::MessageBox::captured().back(),
                  "The file sndvol32.exe not found in your windows directory.");
        EXPECT_TRUE(showsTeddyBye(abc().Image1));
        EXPECT_TRUE(abc().volume.visible());
        // Zero stands for no mixer started.
        EXPECT_EQ(abc().MyAppid, 0);
    }
}

TEST_F(ToolsTest, SecondClickOnTheVolumeButtonLeavesExactlyOneMixer) {
    requestVolume();
    abc().volume.click();
    const long first = abc().MyAppid;
    remember(first);
    ASSERT_TRUE(running(first));
    // The first mixer must be mapped before the second click, as it would be for a real parent.
    ASSERT_TRUE(waitFor([&] { return hasWindow(first); })) << "the first mixer never showed its window";

    abc().volume.click();
    const long second = abc().MyAppid;
    remember(second);
    EXPECT_NE(second, first);
    EXPECT_TRUE(waitFor([&] { return !running(first); })) << "the first mixer was not closed";
    EXPECT_TRUE(running(second));
    EXPECT_TRUE(platform::MessageBox::captured().isEmpty());
    EXPECT_TRUE(abc().volume.visible());
}

TEST_F(ToolsTest, MouseGateStartsTheMouseSettingsOnlyForTheRightPassword) {
    setPassword("Hen2");
    requestMouse();
    pw().Command2.click();
    // Nothing has been typed yet, so the gate refuses and starts nothing.
    EXPECT_EQ(module().MouseAppid, 0);
    EXPECT_TRUE(letter().isVisible());

    // The gate is opened again from the menu before every try.
    letter().MenuMouseControl.click();
    // This differs from the password only in the case of the first letter, so the gate must
    // compare case-sensitively.
    input::type(pw().Text1, "hen2");
    pw().Command2.click();
    EXPECT_EQ(module().MouseAppid, 0);
    EXPECT_TRUE(letter().isVisible());

    letter().MenuMouseControl.click();
    input::type(pw().Text1, "Hen2");
    pw().Command2.click();
    remember(module().MouseAppid);
    EXPECT_TRUE(running(module().MouseAppid));
    EXPECT_TRUE(letter().isVisible());
    EXPECT_FALSE(pw().isVisible());
}

TEST_F(ToolsTest, GoodbyeClosesTheMixerAndTheMouseSettings) {
    requestVolume();
    abc().volume.click();
    const long mixer = abc().MyAppid;
    remember(mixer);
    requestMouse();
    const long mouse = module().MouseAppid;
    remember(mouse);
    ASSERT_TRUE(waitFor([&] { return hasWindow(mixer) && hasWindow(mouse); })) << "the tools never showed";
    letter().Command1.click();
    // The key lock is engaged here so the goodbye can be shown to release it at the end.
    ASSERT_TRUE(room().system().keyLockEngaged());

    requestExit();
    EXPECT_TRUE(platform::Runtime::endRequested());
    EXPECT_EQ(abc().MyAppid, 0);
    EXPECT_EQ(module().MouseAppid, 0);
    EXPECT_TRUE(waitFor([&] { return !running(mixer); })) << "the mixer outlived the classroom";
    EXPECT_TRUE(waitFor([&] { return !running(mouse); })) << "the mouse settings outlived the classroom";
    EXPECT_FALSE(room().system().keyLockEngaged());
}

// The parent's own mouse settings, open before, are the same program with the same window title: the
// goodbye closes only those the classroom opened, however often it opened them.
TEST_F(ToolsTest, GoodbyeClosesOnlyTheMouseSettingsTheClassroomOpened) {
    qint64 parents = 0;
    // startDetached writes the new process's pid into parents, which is the process the goodbye
    // must spare.
    ASSERT_TRUE(QProcess::startDetached("gnome-control-center", {"mouse"}, QString(), &parents));
    remember(parents);
    ASSERT_TRUE(waitFor([&] { return hasWindow(parents); })) << "the parent's settings never showed";
    std::vector<long> opened;
    for (int time = 0; time < 2; ++time) {
        requestMouse();
        opened.push_back(module().MouseAppid);
        remember(opened.back());
        ASSERT_TRUE(waitFor([&] { return hasWindow(opened.back()); })) << "the mouse settings never showed";
        // The mouse settings are requested twice, so the goodbye must close two launches, not just
        // the latest one.
        letter().Command1.click();
    }
    // Two distinct pids prove the second request started a new process.
    ASSERT_NE(opened[0], opened[1]);

    requestExit();
    EXPECT_TRUE(platform::Runtime::endRequested());
    EXPECT_EQ(module().MouseAppid, 0);
    for (const long pid : opened)
        EXPECT_TRUE(waitFor([&] { return !running(pid); })) << "mouse settings the classroom opened outlived it";
    EXPECT_TRUE(running(parents)) << "the parent's own mouse settings were closed";
}

TEST_F(ToolsTest, GoodbyeEndsWhenTheParentAlreadyClosedTheTools) {
    requestMouse();
    const long mouse = module().MouseAppid;
    remember(mouse);
    ASSERT_TRUE(waitFor([&] { return hasWindow(mouse); }));
    ::kill(pid_t(mouse), SIGTERM);
    ASSERT_TRUE(waitFor([&] { return !running(mouse); }));
    letter().Command1.click();

    requestExit();
    EXPECT_TRUE(platform::Runtime::endRequested());
    // The ABCs board must still be visible, since closing it would mean a classroom window was
    // closed in place of the ended mouse settings.
    EXPECT_TRUE(abc().isVisible()) << "no classroom window was closed in the mouse settings' place";
}

} // namespace
