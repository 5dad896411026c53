#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed classroom plays its first tune: "Start Music 1" clicked as a child would, and the
tune must still be sounding once the click's own sound is over; then the parent's goodbye. A MIDI
synthesiser or soundfont the package failed to bring leaves the tune silent while every other sound
plays.
Usage: tune_heard.py PID START_DIR AUDIO_FILE SCREENSHOT_DIR (as desktop_child.run_session)"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from child_session import ABCS, HEARD, goodbye  # noqa: E402
from desktop_child import SessionFailure, run_session, wait_until  # noqa: E402


def tune_is_heard(room, _start_dir):
    wait_until("the ABCs board", lambda: room.board_has_keys(ABCS), seconds=60)
    room.click("Start Music 1", "push button")
    # The click answers with a short sound of its own: listen only once that is over.
    time.sleep(1.5)
    loudest = room.loudest_since(room.audio_mark(), seconds=2.0)
    if loudest <= HEARD:
        raise SessionFailure(f"Music 1 is silent (loudest sample {loudest} from 1.5 s to 3.5 s after the click)")
    room.click("Stop Music", "push button")
    print(f"Music 1 heard (loudest sample {loudest} from 1.5 s to 3.5 s after the click)")
    goodbye(room)


if __name__ == "__main__":
    sys.exit(run_session(tune_is_heard))
