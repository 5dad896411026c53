// SPDX-License-Identifier: GPL-3.0-or-later
// Pipkin's Classroom: the program is the classroom, started from the folder that holds its media.
#include "platform/Application.h"
#include "platform/FontSurvey.h"
#include "platform/SafeFiles.h"
#include "platform/system/ShortcutsQuestion.h"
#include "shell/EndOnSignal.h"
#include "shell/SingleInstance.h"
#include "shell/WholeClassroom.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>

namespace {

constexpr const char* usage = "Usage: pipkins-classroom [--help | --version | --ask-again]\n"
                              "\n"
                              "A full-screen classroom for a child of three to six: letters, numbers, colours,\n"
                              "shapes and first sums, each answered with a sound and a teddy. Started without\n"
                              "options, it opens the classroom and keeps the child inside it until a parent\n"
                              "says \"Good Bye\" (see the manual page, pipkins-classroom(1)).\n"
                              "\n"
                              "On GNOME the classroom asks to hold the keys (Super, Alt+Tab) and GNOME asks you\n"
                              "once whether to allow it. If it was answered \"Deny\" (a child pressing Escape does\n"
                              "that), GNOME keeps the keys and the child can leave; --ask-again takes that answer\n"
                              "back, so that GNOME asks again at the next start: then click \"Allow\".\n"
                              "\n"
                              "  -h, --help       show this help and exit\n"
                              "      --version    show the version and exit\n"
                              "      --ask-again  let GNOME ask again whether the classroom may hold the keys\n";

// Answered before any window exists, so they work without a desktop too. -1: start the classroom.
int answerOptions(int argc, char* argv[]) {
    if (argc < 2)
        return -1;
    const char* option = argv[1];
    if (argc == 2 && (std::strcmp(option, "--help") == 0 || std::strcmp(option, "-h") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(option, "--version") == 0) {
        std::puts("pipkins-classroom " PIPKIN_VERSION);
        return 0;
    }
    if (argc == 2 && std::strcmp(option, "--ask-again") == 0) {
        const QCoreApplication app(argc, argv);
        return platform::sys::askAgainForTheKeys();
    }
    if (argc > 2)
        std::fputs("pipkins-classroom: takes at most one option\n", stderr);
    else
        std::fprintf(stderr, "pipkins-classroom: unknown option '%s'\n", option);
    std::fputs("Try 'pipkins-classroom --help'.\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    platform::keepMemoryPrivate();
    if (const int answered = answerOptions(argc, argv); answered >= 0)
        return answered;
    // Claimed before anything is built: a second start leaves at once, and two starts at one moment
    // never both go on to build a classroom.
    if (!SingleInstance::claim())
        return 0;
    // A save that a crash or a power cut ended on the way left its temporary file in the start folder.
    platform::removeLeftoverSaves(QDir::currentPath(), {"write.txt", "cboard.bmp", "voice.wav"});
    platform::FontSurvey::begin();
    QApplication app(argc, argv);
    // The toolkit's accessibility bridge connects to the session bus when the first control is
    // named, and the event thread waits for the connection (where no bus runs, for dbus-launch to
    // be looked for and to fail). Asked for here, on a thread of its own, the wait passes while the
    // ABCs board is made.
    auto busConnected = std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
    platform::FontSurvey::awaitFontconfig();
    platform::prepareApplication();
    WholeClassroom room;
    SingleInstance only([&room] { room.comeForward(); });
    // Leaving the event loop lets the classroom go as at its farewell: the tools it opened closed,
    // devices closed, the keyboard given back.
    EndOnSignal endOnSignal([&room] {
        room.closeLaunchedTools();
        QApplication::exit(0);
    });
    // Long enough for the title to be seen as a picture rather than a flicker.
    room.start(std::chrono::milliseconds(1000));
    // Given a little into the title's hold rather than at the event loop's first turn, where it came
    // before the input and the window manager's pings that waited while the boards were made.
    QTimer::singleShot(std::chrono::milliseconds(100), &platform::giveWindowsTheirIcon);
    return QApplication::exec();
}
