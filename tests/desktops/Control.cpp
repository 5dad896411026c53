// SPDX-License-Identifier: GPL-3.0-or-later
// The control run's program: an ordinary window of the same toolkit as the classroom, holding no keys,
// so whatever the desktop does with a key while it is in front, it does here. Its title is "control",
// or the first argument: on Wayland it also stands in for another program's window.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString title = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("control");
    QLabel window(title);
    window.setWindowTitle(title);
    window.resize(640, 400);
    window.show();
    // Said once the desktop has put the window on the screen, so the runner knows when to start.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (window.windowHandle() && window.windowHandle()->isExposed()) {
            std::puts("shown");
            std::fflush(stdout);
            poll.stop();
        }
    });
    poll.start(100);
    return app.exec();
}
