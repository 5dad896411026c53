# SPDX-License-Identifier: GPL-3.0-or-later
"""Every board of the real classroom photographed on one screen size, as a child leaves it: a letter
pressed, a chalk stroke, a letter written, a problem asked. On the way it checks what the photographs
are for: the 4:3 design sits in the middle of a wide screen, and the feedback teddy grows with the
board. Usage: gallery.py PID START_DIR AUDIO_FILE SCREENSHOT_DIR"""
import subprocess
import sys

from desktop_child import Atspi, plain, run_session, wait_until
from child_session import ABCS, CHALK, COLORS, COUNT, DIVIDE, LETTER, MIXER, MULTIPLY, PROBLEMS, TIMES, check, goodbye
from accessible_boards import PASSWORD

DESIGN = (9600, 7200)  # twips


def screen_size():
    out = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True, check=True).stdout
    w, h = out.split()
    return int(w), int(h)


def extents(room, name, role=None):
    return room.find(name, role).get_extents(Atspi.CoordType.SCREEN)


def design_is_centred_and_teddy_grows(room, screen):
    """The "123s" label stands 1080 twips from the design's left edge; the teddy's box is 855 twips high."""
    scale = min(screen[0] / DESIGN[0], screen[1] / DESIGN[1])
    left_margin = (screen[0] - DESIGN[0] * scale) / 2
    label = extents(room, "123s", "push button")
    expected = left_margin + 1080 * scale
    check(abs(label.x - expected) <= 2,
          f'"123s" stands at x {label.x}, not at {expected:.0f}: the design is not centred on {screen}')
    teddy = extents(room, "Teddy")
    check(abs(teddy.height - 855 * scale) <= 2,
          f"the teddy's box is {teddy.height} px high, not {855 * scale:.0f}: it does not grow with the board")


def session(room, _start_dir):
    screen = screen_size()
    wait_until("the ABCs board", lambda: room.board_has_keys(ABCS), seconds=60)
    room.click("K", "push button")
    wait_until('"K k" on the big label', lambda: room.controls("K k"))
    design_is_centred_and_teddy_grows(room, screen)
    room.screenshot("abcs")
    # The parent lets the ChalkBoard keep pictures, which brings the "Make Color" box to the mixer.
    room.choose_menu("Menus", "ChalkBoard Saving")
    room.click("On", "menu item")
    room.go_to("Colors and Shapes", COLORS)
    room.click("Red", "push button")
    room.click("Star", "push button")
    room.screenshot("colors-and-shapes")
    room.go_to("GoTo Chalk Board", CHALK)
    w, h = screen
    room.drag((w * 30 // 100, h * 20 // 100), (w * 60 // 100, h * 45 // 100), steps=20)
    room.screenshot("chalkboard")
    room.choose_menu("Turn Save On/Off", "Allow Saving On")
    room.click("Make Color", "push button")
    wait_until("the Custom Color mixer", lambda: plain(MIXER) in [plain(w.get_name()) for w in room.showing_windows()])
    room.screenshot("custom-color")
    room.go_to("GoTo Colors and Shapes", COLORS, "push button")
    room.go_to("GoTo ABCs", ABCS)
    room.go_to("Letter", LETTER)
    room.type("dear teddy")
    room.screenshot("letter-board")
    room.go_to("Go To ABCs", ABCS, "push button")
    for control, board, name in [("123s", COUNT, "123s"), ("Multiply", MULTIPLY, "multiply-board"),
                                 ("Times Tables", TIMES, "times-tables"), ("Go To Divide", DIVIDE, "divide-board"),
                                 ("Go To Miltiply", MULTIPLY, None), ("Go To 123s", COUNT, None),
                                 ("Problems Board", PROBLEMS, None)]:
        room.go_to(control, board)
        if name:
            room.screenshot(name)
    room.click("Add Problem", "push button")
    room.screenshot("problem-board")
    room.go_to("Go To 123s", COUNT)
    room.go_to("Go To ABCs", ABCS)
    room.choose_menu("Menus", "Set Password Protection")
    wait_until("the password form", lambda: room.board_has_keys(PASSWORD))
    room.screenshot("password")
    room.go_to("Go To ABCs", ABCS)
    goodbye(room)


if __name__ == "__main__":
    sys.exit(run_session(session))
