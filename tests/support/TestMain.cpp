// SPDX-License-Identifier: GPL-3.0-or-later
// Every test program runs headless: the offscreen window system and SDL's dummy audio driver,
// unless the caller chose otherwise (the disk driver proves that a click made sound).
#include "platform/Application.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Qt wants a private runtime folder; a shared /tmp earns a warning on every start.
    // It is ours alone, so it goes when the tests end (a crashed run leaves it to look at).
    char runtimeDir[] = "/tmp/pipkin-test-XXXXXX";
    const bool ownRuntimeDir = !getenv("XDG_RUNTIME_DIR") && mkdtemp(runtimeDir);
    if (ownRuntimeDir)
        setenv("XDG_RUNTIME_DIR", runtimeDir, 1);
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        QApplication app(argc, argv);
        platform::prepareApplication();
        platform::MessageBox::captureForTests(true);
        result = RUN_ALL_TESTS();
    }
    if (ownRuntimeDir) {
        std::error_code ignored;
        std::filesystem::remove_all(runtimeDir, ignored);
    }
    return result;
}
