// SPDX-License-Identifier: LicenseRef-proprietary
#pragma once
// Waits, from outside a program, for its window to be mapped on the X server, or drawn.
#include <QString>

// Milliseconds from now until a viewable top-level window with exactly this title exists; -1 on
// timeout. Polls the server every millisecond.
double millisecondsUntilMapped(const QString& title, int timeoutMs);

// Milliseconds from now until the classroom's title screen is on the screen, drawn: its window viewable
// under the title's caption, black at the screen's corner and the title picture in the middle (neither
// black nor white, the colours of the bare X screen); -1 on timeout.
double millisecondsUntilTitleDrawn(const QString& title, int timeoutMs);
