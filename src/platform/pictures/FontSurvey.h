// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fontconfig's start-up and the question which font families draw the whole alphabet, answered on a
// thread of its own while the toolkit starts: reading fontconfig's configuration and caches and
// opening every font to look at its letters took some 25 ms of the classroom's start. Only
// fontconfig is asked there; the toolkit's own font database stays on the event thread.
#include <QSet>
#include <QString>

namespace platform {

class FontSurvey {
public:
    // Starts the thread; before the application object exists, so that both run at once.
    static void begin();
    // Returns once fontconfig is initialised. Two threads initialising it at once corrupt it, so the
    // event thread calls this before anything of the toolkit draws or measures text.
    static void awaitFontconfig();
    // Families, in lower case, whose own regular font holds A to Z and a to z. Waits for the thread;
    // without begin() the question is answered here and now.
    static QSet<QString> alphabetFamilies();
};

} // namespace platform
