// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Form4.h"

#include "platform/Pictures.h"
#include "platform/Runtime.h"
#include "platform/Screen.h"
#include "shell/Classroom.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {
constexpr int titleWidth = 500;
constexpr int titleHeight = 400;

// The title picture fills the screen's middle at its own proportions.
QSize titleSize(QSize screen) {
    // The width is the smaller of three fifths of the screen width and the width three fifths of
    // its height allows: on 1920×1080, min(1152, 648×500/400 = 810) = 810, giving 810×648.
    const int w = std::min(screen.width() * 3 / 5, screen.height() * 3 / 5 * titleWidth / titleHeight);
    return {w, w * titleHeight / titleWidth};
}
} // namespace

Form4::Form4(Classroom& room_)
    : platform::Form("   ABCs by Tobble", platform::rgb(0, 0, 128)),
      Image1(this, {0, 0, 7500, 6000}, true, "Pipkin's Classroom title picture"), room(room_) {
    MouseMove.connect([this](int, int, int, int) { Form_MouseMove(); });
    // The picture covers the whole window, so its mouse moves are forwarded too, or the form would
    // never see any.
    Image1.MouseMove.connect([this](int, int, int, int) { Form_MouseMove(); });
}

void Form4::Form_Load() {
    nowDir = platform::Runtime::currentDirectory();
    using platform::Screen;
    const QSize screen = Screen::pixels();
    const int w = titleSize(screen).width(), h = titleSize(screen).height();
    setGeometry((screen.width() - w) / 2, (screen.height() - h) / 2, w, h);
    Image1.setBuiltinPicture("title");
    Image1.move({0, 0, Screen::toTwips(w), Screen::toTwips(h)});
}

QSize Form4::pictureSize() {
    using platform::Screen;
    const QSize title = titleSize(Screen::pixels());
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Pixels go through twips and back as Form_Load's move does, so the rounding matches the size
    // the picture really gets; it is then scaled to device pixels, at 1.0 without a primary
    // screen.
    const QSize shown(Screen::toPixels(Screen::toTwips(title.width())),
                      Screen::toPixels(Screen::toTwips(title.height())));
    return shown * (screen ? screen->devicePixelRatio() : 1.0);
}

void Form4::showWhole() {
    show();
    QWidget* screen = window();
    // The window system first maps the window; what is drawn before it is shown would be lost.
    constexpr int mappingLimitMs = 2000;
    QElapsedTimer waited;
    waited.start();
    // Events are handled for up to 2000 ms, each wait at most 20 ms, with user input left queued;
    // with no native window the loop ends at once.
    while (screen->windowHandle() && !screen->windowHandle()->isExposed() && waited.elapsed() < mappingLimitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 20);
    screen->repaint();
}

void Form4::Form_MouseMove() {
    room.fitAllBoards();
}
