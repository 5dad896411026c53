// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title screen: the title picture while the boards load; it stays behind them until the end.
#include "platform/Form.h"
#include "platform/Image.h"

class Classroom;

class Form4 : public platform::Form {
public:
    explicit Form4(Classroom& room);
    void Form_Load();
    // The size, in device pixels, the title picture is drawn at on this screen.
    static QSize pictureSize();
    // Shows the title and waits until it is on the screen, whole: the boards load next, and while
    // they do the event loop draws nothing.
    void showWhole();
    QString nowDir;

    platform::Image Image1;

private:
    void Form_MouseMove();
    Classroom& room;
};
