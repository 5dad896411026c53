// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop services on a real X server with a real window manager: the key lock keeps the window
// manager's shortcuts away while the classroom keeps its keys, tools are started and closed by their
// own windows only, and a classroom window is never the one closed.
#include "ClassroomFixture.h"
#include "DesktopStandIns.h"

#include "abc/Form1.h"
#include "letter/ReadMe.h"
#include "platform/system/X11SystemServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

using platform::sys::X11SystemServices;

// Counts the close requests the window manager sends a window, which Qt hands it as close events.
struct CloseRequests : QObject {
    int seen = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close)
            ++seen;
        return false;
    }
};

class DesktopFixture : public ClassroomFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(tools_.ready());
        ClassroomFixture::SetUp();
        ASSERT_NE(x11(), nullptr) << "these tests need the X11 backend (run them through with_desktop.sh)";
    }

    X11SystemServices* x11() { return dynamic_cast<X11SystemServices*>(&room().system()); }

    static QString xdotool(const QStringList& args) {
        QProcess p;
        p.start("xdotool", args);
        p.waitForFinished(5000);
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }

    static bool running(long pid) { return ::kill(pid_t(pid), 0) == 0; }
    static bool shows(qint64 pid) {
        return !xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)}).isEmpty();
    }

    // Another program's window, shown and made active by the window manager; its id.
    QString startStranger() {
        qint64 pid = 0;
        QProcess::startDetached(DesktopStandIns::program(), {"stranger"}, QString(), &pid);
        tools_.remember(pid);
        QString window;
        waitFor([&] {
            window = xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)}).section('\n', 0, 0);
            return !window.isEmpty() && activeWindow() == window;
        });
        return window;
    }

    QString activeWindow() { return xdotool({"getactivewindow"}); }

    // A round trip through the window manager: it answers requests in the order they come, so once it
    // has added a desktop asked for now (and taken it away again), it has dealt with every earlier one.
    static bool windowManagerCaughtUp() {
        const int desktops = xdotool({"get_num_desktops"}).toInt();
        for (int wanted : {desktops + 1, desktops}) {
            xdotool({"set_num_desktops", QString::number(wanted)});
            if (!waitFor([&] { return xdotool({"get_num_desktops"}).toInt() == wanted; }))
                return false;
        }
        return true;
    }
    // Every board is a page of the classroom's one window.
    QString boardWindow() { return QString::number(room().form1().window()->winId()); }

    void makeBoardActive() {
        room().form1().window()->activateWindow();
        ASSERT_TRUE(waitFor([&] { return activeWindow() == boardWindow(); })) << "the ABCs board never became active";
        ASSERT_TRUE(waitFor([&] { return x11()->keyboardGrabbed(); }));
    }

    DesktopStandIns tools_;
};

TEST_F(DesktopFixture, KeyLockKeepsTaskSwitchingFromTheWindowManager) {
    ASSERT_FALSE(startStranger().isEmpty()) << "the other program never showed its window";
    makeBoardActive();
    for (const char* keys : {"alt+Tab", "alt+F4", "super+d", "alt+Escape"}) {
        xdotool({"key", keys});
        processEventsFor(400);
        EXPECT_EQ(activeWindow(), boardWindow()) << keys << " reached the window manager";
        EXPECT_TRUE(room().form1().isVisible()) << keys;
        EXPECT_FALSE(room().form1().isMinimized()) << keys;
    }
    // Without the lock the same keys do reach the window manager: the checks above can fail.
    room().system().releaseKeyLock();
    xdotool({"key", "alt+Tab"});
    EXPECT_TRUE(waitFor([&] { return activeWindow() != boardWindow(); }, 3000));
}

// A menu takes the keyboard with a grab of its own and lets it go when it closes: the lock must take it
// back, or the child's next Alt+Tab reaches the window manager.
TEST_F(DesktopFixture, KeyLockComesBackAfterAMenuCloses) {
    ASSERT_FALSE(startStranger().isEmpty()) << "the other program never showed its window";
    makeBoardActive();
    for (int round = 0; round < 2; ++round) {
        xdotool({"key", "F10"});
        ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; })) << "F10 opened no menu";
        xdotool({"key", "Escape"});
        ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() == nullptr; })) << "the menu stayed open";
        xdotool({"key", "alt+Tab"});
        processEventsFor(400);
        EXPECT_EQ(activeWindow(), boardWindow()) << "Alt+Tab reached the window manager after menu " << round;
    }
}

// The focus can fall to nowhere (a window that had it went away); the child's keys must still reach
// the board in front.
TEST_F(DesktopFixture, BoardInFrontTakesBackTheKeysFromNowhere) {
    makeBoardActive();
    ReadMe& letter = room().readMe();
    room().form1().LabelWrite.click();
    ASSERT_TRUE(waitFor([&] { return letter.isFront(); })) << "the Letter Board never came to the front";
    xcb_connection_t* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_NONE, XCB_NONE, XCB_CURRENT_TIME);
    xcb_get_input_focus_reply_t* focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    ASSERT_NE(focus, nullptr);
    const xcb_window_t focused = focus->focus;
    std::free(focus);
    ASSERT_EQ(focused, xcb_window_t(XCB_NONE)) << "the focus never left the classroom";
    // Asked of the X server: Qt may go on calling the board active while the keys go nowhere.
    ASSERT_TRUE(waitFor([&] { return xdotool({"getwindowfocus"}) == QString::number(letter.window()->winId()); }))
        << "the board in front never took the keys back";
    const QString before = letter.Text1.text();
    xdotool({"type", "--delay", "50", "ab"});
    EXPECT_TRUE(waitFor([&] { return letter.Text1.text() == before + "ab"; })) << letter.Text1.text().toStdString();
}

// A tool the parent opened has the keys because the parent chose it: the classroom leaves them there.
TEST_F(DesktopFixture, AnotherProgramWithTheFocusKeepsIt) {
    const QString window = startStranger();
    ASSERT_FALSE(window.isEmpty()) << "the other program never showed its window";
    makeBoardActive();
    xdotool({"windowactivate", window});
    ASSERT_TRUE(waitFor([&] { return activeWindow() == window; }));
    // The key lock has looked at the focus twice since, so once at least with the other program in
    // front; whatever it asked of the window manager then reaches it before a request sent after it.
    const int checks = x11()->lockChecks();
    ASSERT_TRUE(waitFor([&] { return x11()->lockChecks() >= checks + 2; })) << "the key lock stopped looking";
    ASSERT_TRUE(windowManagerCaughtUp()) << "the window manager did not answer";
    EXPECT_EQ(activeWindow(), window) << "the classroom took the focus from another program";
}

TEST_F(DesktopFixture, VolumeMixerIsFoundStartedAndClosedByItsOwnWindow) {
    const platform::sys::Launch launch = room().system().runProgram("c:\\windows\\sndvol32.exe");
    ASSERT_FALSE(launch.programMissing);
    ASSERT_GT(launch.taskId, 0);
    tools_.remember(launch.taskId);
    ASSERT_TRUE(waitFor([&] { return room().system().activateTask(launch.taskId); }));
    EXPECT_TRUE(room().system().closeActivatedWindow());
    EXPECT_TRUE(waitFor([&] { return !running(launch.taskId); })) << "the mixer did not close";
    EXPECT_FALSE(room().system().activateTask(launch.taskId)) << "a task that has gone cannot be activated";
}

// A tool is closed as its window's close button would close it; a window that takes no close request
// is ended through the tool's own process instead. Either way the tool goes, and only the first is
// asked by its window.
TEST_F(DesktopFixture, ToolIsClosedByItsWindowElseByItsProcess) {
    const QTemporaryDir dir;
    const QString log = QDir(dir.path()).filePath("closed");
    qputenv("PIPKIN_TOOL_LOG", log.toLocal8Bit());
    const auto closedByItsWindow = [&log](long pid) {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(QByteArray::number(pid) + " closed by");
    };
    struct Case {
        const char* name;
        bool takesCloseRequests;
    };
    for (const Case& c : {Case{"a window that takes close requests", true}, Case{"a window that takes none", false}}) {
        const platform::sys::Launch launch = room().system().runProgram("c:\\windows\\sndvol32.exe");
        ASSERT_GT(launch.taskId, 0) << c.name;
        tools_.remember(launch.taskId);
        ASSERT_TRUE(waitFor([&] { return shows(launch.taskId); })) << c.name << ": the tool never showed";
        if (!c.takesCloseRequests) {
            const QString window =
                xdotool({"search", "--onlyvisible", "--pid", QString::number(launch.taskId)}).section('\n', 0, 0);
            ASSERT_EQ(QProcess::execute("xprop", {"-id", window, "-remove", "WM_PROTOCOLS"}), 0) << c.name;
        }
        ASSERT_TRUE(waitFor([&] { return room().system().activateTask(launch.taskId); })) << c.name;
        EXPECT_TRUE(room().system().closeActivatedWindow()) << c.name;
        EXPECT_TRUE(waitFor([&] { return !running(launch.taskId); })) << c.name << ": the tool did not close";
        EXPECT_EQ(closedByItsWindow(launch.taskId), c.takesCloseRequests) << c.name;
    }
    qunsetenv("PIPKIN_TOOL_LOG");
}

// The parent's own mouse settings are the same program with the same window title: the classroom
// reaches only the tool it started, through that tool's process.
TEST_F(DesktopFixture, OnlyTheToolTheClassroomStartedIsActivatedAndClosed) {
    qint64 parents = 0;
    ASSERT_TRUE(QProcess::startDetached("gnome-control-center", {"mouse"}, QString(), &parents));
    tools_.remember(parents);
    ASSERT_TRUE(waitFor([&] { return shows(parents); })) << "the parent's settings never showed";
    EXPECT_FALSE(room().system().activateTask(parents)) << "another program's window was activated";
    EXPECT_FALSE(room().system().closeActivatedWindow());

    const platform::sys::Launch launch = room().system().runProgram("CONTROL.EXE Mouse");
    ASSERT_GT(launch.taskId, 0);
    tools_.remember(launch.taskId);
    ASSERT_TRUE(waitFor([&] { return room().system().activateTask(launch.taskId); }));
    EXPECT_TRUE(room().system().closeActivatedWindow());
    EXPECT_TRUE(waitFor([&] { return !running(launch.taskId); })) << "the classroom's settings did not close";
    EXPECT_TRUE(running(parents)) << "the parent's own settings were closed";
}

TEST_F(DesktopFixture, CloseRequestNeverReachesAClassroomWindow) {
    EXPECT_FALSE(room().system().activateTask(QCoreApplication::applicationPid()));
    EXPECT_FALSE(room().system().closeActivatedWindow());
    // Nor does the window manager's own close request remove a board.
    makeBoardActive();
    room().system().releaseKeyLock();
    CloseRequests requests;
    room().form1().window()->installEventFilter(&requests);
    xdotool({"key", "alt+F4"});
    EXPECT_TRUE(waitFor([&] { return requests.seen > 0; })) << "the window manager sent no close request";
    EXPECT_TRUE(room().form1().isVisible());
}

TEST_F(DesktopFixture, MissingToolIsReportedAsMissing) {
    qputenv("PATH", "/nonexistent");
    const platform::sys::Launch launch = room().system().runProgram("c:\\windows\\sndvol32.exe");
    EXPECT_TRUE(launch.programMissing);
    EXPECT_EQ(launch.taskId, 0);
}

} // namespace
