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

// Pings the program that shows a window of exactly this title every millisecond until a window
// titled `until` is mapped, or until it has answered every ping within a few milliseconds for 200 ms
// after a stall, and gives the milliseconds from now to the answer of the ping that waited longest:
// the end of the longest stretch its event thread spent away from its event loop. An answer from a
// loop run inside that work (one that waits for a window to be mapped) ends no stretch. -1 when no
// ping was answered.
double millisecondsUntilLongestWaitAnswered(const QString& title, const QString& until, int timeoutMs);
