// SPDX-License-Identifier: GPL-3.0-or-later
#include "AbcBoardFixture.h"

#include "platform/Pictures.h"

// Sums playsStarted over every device the board lists, so a test can check that one click started
// exactly one sound.
int AbcBoardFixture::allPlaysStarted() {
    int plays = 0;
    for (const platform::MediaDevice* device : board().devices())
        plays += device->playsStarted();
    return plays;
}

void AbcBoardFixture::resetTeddy() {
    // Replaces the picture with a 32 by 32 built-in teddy.
    board().Image1.setPicture(platform::builtinPicture("teddy", {32, 32}));
}
