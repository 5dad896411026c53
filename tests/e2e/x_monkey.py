# SPDX-License-Identifier: GPL-3.0-or-later
"""A child mashing a real keyboard and mouse: seeded random X input (xdotool, through the X server as
a device's input comes) on every board in turn, clicks, double clicks, drags, the wheel, the middle
button, keys with modifiers and the clipboard keys among them, with the parent's menus switched on
so the Edit menus take part too. After every batch the program must still answer over AT-SPI. A
password set first keeps the goodbye out of the child's reach, so nothing but a fault ends the run.
At the end the classroom is asked to end as the desktop asks it, and must end cleanly.

Usage: x_monkey.py PID START_DIR AUDIO_FILE SCREENSHOT_DIR
Environment: PIPKIN_MONKEY_SEED (default 20261213), PIPKIN_MONKEY_EVENTS (default 20000)."""
import os
import random
import signal
import subprocess
import sys
import time

from desktop_child import Atspi, SessionFailure, plain, run_session, wait_until

ABCS = " Pipkin's Classroom  "
PASSWORD_FORM = " Pipkin's Classroom  Password"
PASSWORD = "q7zk2mwx"  # eight letters a child's random typing will not hit
# Each board and the way to it from the ABCs board.
ROUTES = [
    ("ABCs", []),
    ("Letter Board", ["Letter"]),
    ("Colors & Shapes", ["Colors and Shapes"]),
    ("ChalkBoard", ["Colors and Shapes", "GoTo Chalk Board"]),
    ("123s", ["123s"]),
    ("Multiply Board", ["123s", "Multiply"]),
    ("Times Tables", ["123s", "Multiply", "Times Tables"]),
    ("Divide Board", ["123s", "Multiply", "Go To Divide"]),
    ("Problem Board", ["123s", "Problems Board"]),
]
# What leads back towards the ABCs board, best first; the small windows in front close by their own.
HOMEWARD = ["Go To ABCs", "GoTo ABCs", "GoTo Colors and Shapes", "Go To 123s", "Go To Miltiply"]
BATCH = 100

KEYS = (list("abcdefghijklmnopqrstuvwxyz0123456789") + [f"F{i}" for i in range(1, 13)] +
        ["Escape", "Return", "Tab", "space", "BackSpace", "Delete", "Left", "Right", "Up", "Down", "Home", "End",
         "Prior", "Next", "Alt_L", "Menu", "Insert", "KP_Enter", "ISO_Left_Tab", "Super_L"])
CHORDS = ["ctrl+a", "ctrl+c", "ctrl+v", "ctrl+x", "ctrl+z", "ctrl+y", "shift+Insert", "ctrl+Insert",
          "shift+Delete", "alt+F4", "alt+Tab", "alt+shift+Tab", "ctrl+alt+t", "super+d", "alt+space", "alt+F2",
          "ctrl+Escape", "shift+Tab", "shift+F10", "alt+f", "alt+e", "alt+m", "ctrl+shift+Home", "shift+End",
          "alt+Down", "ctrl+Return"]


class Monkey:
    def __init__(self, rng, width, height):
        self.rng, self.w, self.h = rng, width, height

    def spot(self):
        return self.rng.randrange(self.w), self.rng.randrange(self.h)

    def event(self):
        r = self.rng.random()
        x, y = self.spot()
        at = ["mousemove", str(x), str(y)]
        # Presses and releases of their own: xdotool's "click" waits 100 ms after each.
        if r < 0.34:
            return at + ["mousedown", "1", "mouseup", "1"]
        if r < 0.39:
            return at + ["mousedown", "1", "mouseup", "1", "sleep", "0.06", "mousedown", "1", "mouseup", "1"]
        if r < 0.43:  # the middle button pastes the selection; the right one asks for a context menu
            button = self.rng.choice(["2", "3"])
            return at + ["mousedown", button, "mouseup", button]
        if r < 0.45:
            button = self.rng.choice(["4", "5"])
            return at + ["mousedown", button, "mouseup", button]
        if r < 0.58:
            drag = at + ["mousedown", "1"]
            for _ in range(self.rng.randint(2, 6)):
                x = min(self.w - 1, max(0, x + self.rng.randint(-200, 200)))
                y = min(self.h - 1, max(0, y + self.rng.randint(-150, 150)))
                drag += ["mousemove", str(x), str(y)]
            return drag + ["mouseup", "1"]
        if r < 0.84:
            return ["key", self.rng.choice(KEYS)]
        if r < 0.96:
            return ["key", self.rng.choice(CHORDS)]
        # A word as keys: xdotool's "type" would take the rest of the batch as its text.
        word = (self.rng.choice("abcxyz 123") for _ in range(self.rng.randint(2, 8)))
        return ["key"] + ["space" if c == " " else c for c in word]

    def batch(self):
        command = ["xdotool"]
        for _ in range(BATCH):
            command += self.event() + ["sleep", "0.012"]
        return command


def answers(room):
    """The program's event thread answers a question over AT-SPI within 3 s."""
    Atspi.set_timeout(3000, 3000)
    app = room.app()
    if app is None:
        return False
    try:
        app.clear_cache()
        window = app.get_child_at_index(app.get_child_count() - 1)
        window.get_extents(Atspi.CoordType.SCREEN)
        return True
    except Exception:  # no answer in time, or the window went away while asked
        return False


def front(room):
    """The caption of the window in front, the small ones (mixer, password form) before the boards."""
    names = [plain(w.get_name()) for w in room.showing_windows()]
    for small in ("Custom Color", "Password"):
        for name in names:
            if name.endswith(small):
                return name
    board = room.board()
    return board or (names[0] if names else None)


def dismiss_messages(room):
    """A message box (a letter that could not be found, a printer that is not there) waits for OK."""
    for window in room.showing_windows():
        if window.get_role_name() in ("alert", "dialog"):
            subprocess.run(["xdotool", "key", "Return"], timeout=10)
            time.sleep(0.3)


def go_home(room):
    """Back to the ABCs board from wherever the child left the classroom."""
    for _ in range(12):
        dismiss_messages(room)
        if room.board_has_keys(ABCS):
            return
        here = front(room) or ""
        if here.endswith("Custom Color"):
            subprocess.run(["xdotool", "key", "Escape"], timeout=10)
            time.sleep(0.5)
        for name in HOMEWARD:
            found = room.controls(name)
            if found:
                try:
                    room.click_at(*room.centre(found[0]))
                except SessionFailure:
                    continue
                break
        else:
            subprocess.run(["xdotool", "key", "Escape"], timeout=10)
        time.sleep(0.5)
    wait_until("the ABCs board again", lambda: room.board_has_keys(ABCS), seconds=5)


def parent_prepares(room):
    """The parent switches the menus on (Edit among them) and sets a password that guards the goodbye."""
    room.choose_menu("Menus", "This Screen Menus On")
    room.choose_menu("Menus", "Set Password Protection")
    wait_until("the password form", lambda: room.board_has_keys(PASSWORD_FORM))
    entry, verify = wait_until("the entry and verify boxes",
                               lambda: (lambda boxes: boxes[:2] if len(boxes) >= 2 else None)(
                                   room.controls(role="password text")))
    for box in (entry, verify):
        room.click_at(*room.centre(box))
        room.type(PASSWORD)
    room.click("Submit")
    wait_until("the password to be set", lambda: room.controls("Password is Set"))
    room.go_to("Go To ABCs", ABCS)


def session(room, _start_dir):
    seed = int(os.environ.get("PIPKIN_MONKEY_SEED", "20261213"))
    total = int(os.environ.get("PIPKIN_MONKEY_EVENTS", "20000"))
    width, height = (int(v) for v in subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True,
                                                     text=True, check=True).stdout.split())
    monkey = Monkey(random.Random(seed), width, height)
    wait_until("the ABCs board", lambda: room.board_has_keys(ABCS), seconds=60)
    parent_prepares(room)
    batches = max(1, total // BATCH)
    per_board = -(-batches // len(ROUTES))
    done, started = 0, time.monotonic()
    print(f"seed {seed}, {batches * BATCH} events, {per_board * BATCH} on each board", flush=True)
    for board, route in ROUTES:
        go_home(room)
        for control in route:
            room.click(control)
            time.sleep(0.8)
        room.pointer = None
        print(f"{done:6d} events, {time.monotonic() - started:5.0f} s: {board} ({front(room)})", flush=True)
        for _ in range(min(per_board, batches - done // BATCH)):
            subprocess.run(monkey.batch(), capture_output=True, timeout=120)
            done += BATCH
            if room.ended():
                raise SessionFailure(f"the classroom ended after {done} events (seed {seed}, on or after {board})")
            if not any(answers(room) for _ in range(3)):
                raise SessionFailure(f"the classroom stopped answering after {done} events (seed {seed})")
            if done % 1000 == 0:
                print(f"{done:6d} events, {time.monotonic() - started:5.0f} s", flush=True)
    print(f"{done} events in {time.monotonic() - started:.0f} s, the classroom still answers", flush=True)
    os.kill(room.pid, signal.SIGTERM)
    wait_until("the classroom to end at the desktop's request", room.ended, seconds=20)


if __name__ == "__main__":
    sys.exit(run_session(session))
