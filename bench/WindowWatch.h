// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once
// Waits, from outside a program, for its window to be mapped on the X server, or drawn.
#include <QString>

// Milliseconds from now until a viewable top-level window with exactly this title exists; -1 on
// timeout. Polls the server every millisecond.
double millisecondsUntilMapped(const QString& title, int timeoutMs);

// Milliseconds from now until a window with exactly this title is viewable and drawn: the screen's
// middle shows neither black nor white, the colours of the bare X screen; -1 on timeout.
double millisecondsUntilDrawn(const QString& title, int timeoutMs);
