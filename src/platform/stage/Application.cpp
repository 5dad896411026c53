// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Application.h"

#include "platform/AccessibleControl.h"
#include "platform/ChromeStyle.h"
#include "platform/MessageBox.h"

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPixmapCache>
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace platform {
namespace {
constexpr int kStylePixmapCacheKilobytes = 1024;
} // namespace

void keepMemoryPrivate() {
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

void prepareApplication() {
    // The classroom answers the desktop's signals itself; SDL would otherwise swallow them.
    qputenv("SDL_NO_SIGNAL_HANDLERS", "1");
    // Under a file size limit (ulimit -f) a write past it would end the program with SIGXFSZ, the
    // unsaved drawing and letter with it; ignored, the write fails with EFBIG and the save reports
    // its failure like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication::setApplicationName(MessageBox::title);
    QApplication::setApplicationVersion("1.4");
    QApplication::setDesktopFileName("org.pipkinsclassroom.classroom");
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
    // The style keeps a picture of every button it draws, per size and state, up to 10 MB by default;
    // the boards have large buttons in many sizes, so the cache filled over a session and stayed full.
    // Drawing even a large button afresh takes well under a millisecond (about 0.4 ms for 400 x 160
    // against 0.12 ms from the cache): a small cache is plenty.
    QPixmapCache::setCacheLimit(kStylePixmapCacheKilobytes);
    QApplication::setStyle(new ChromeStyle);
    ChromeStyle::applyFonts();
    // The factory installed last is asked first, before Qt's own (installed with QApplication),
    // which would describe every drawn label and picture as plain text.
    QAccessible::installFactory(accessibleControlFactory);
}

// Desktops without the desktop entry (a bare X11 window manager) take the icon from the window. On X11
// the window carries it drawn at every size, which took a tenth of the start-up: it is given once the
// classroom shows, and the windows that exist by then take it at once.
void giveWindowsTheirIcon() {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/pipkins-classroom.svg")));
}

} // namespace platform
