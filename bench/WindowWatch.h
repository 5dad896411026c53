// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waits, from outside a program, for its window to be mapped on the X server, drawn, or answering.
#include <QString>

// Milliseconds from now until a viewable top-level window with exactly this title exists; -1 on
// timeout. Polls the server every millisecond.
double millisecondsUntilMapped(const QString& title, int timeoutMs);

// Milliseconds from now until a window with exactly this title is viewable and drawn: the screen's
// middle shows neither black nor white, the colours of the bare X screen; -1 on timeout.
double millisecondsUntilDrawn(const QString& title, int timeoutMs);

// Milliseconds from now until the program that shows a window of exactly this title answers a ping
// sent to it (the window manager's _NET_WM_PING): the first moment its event loop runs again; -1 on
// timeout. A program busy with work on its event thread answers once the work is done.
double millisecondsUntilAnswered(const QString& title, int timeoutMs);
