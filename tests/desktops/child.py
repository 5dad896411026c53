#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds the classroom's controls through AT-SPI, as a screen reader would, and tells where they are.
Usage: child.py PID showing CAPTION [SECONDS]   exits 0 once a window of PID with that caption shows
       child.py PID where NAME ROLE             prints the centre of the control "X Y" (screen pixels)
Captions and names are compared by their words: the boards pad them with spaces. The finding is the
end-to-end scripts' own (tests/support/desktop_child.py)."""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop_child import Atspi, controls, plain, showing_windows  # noqa: E402


def where(pid, name, role):
    for acc in controls(pid, name, role):
        r = acc.get_extents(Atspi.CoordType.SCREEN)
        if r.width > 0 and r.height > 0:
            return r.x + r.width // 2, r.y + r.height // 2
    return None


def until(seconds, condition):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.2)
    return None


def main():
    pid, command = int(sys.argv[1]), sys.argv[2]
    if command == "showing":
        caption, seconds = plain(sys.argv[3]), float(sys.argv[4]) if len(sys.argv) > 4 else 20
        return 0 if until(seconds, lambda: caption in [plain(w.get_name()) for w in showing_windows(pid)]) else 1
    if command == "where":
        point = until(5, lambda: where(pid, sys.argv[3], sys.argv[4]))
        if not point:
            return 1
        print(*point)
        return 0
    return 2


if __name__ == "__main__":
    sys.exit(main())
