# SPDX-License-Identifier: GPL-3.0-or-later
"""What a child and a parent see on the real classroom, on the screen's own pixels and the controls'
places on it (AT-SPI), whatever the screen's shape: chalk on the whole board and a tool panel across
it, whole teddies, captions that stay where they belong and keep their words, pictures that fill
their boxes, and a password form that takes keys as soon as it shows.
Usage: what_the_child_sees.py PID START_DIR AUDIO_FILE SCREENSHOT_DIR"""
import sys

from desktop_child import Atspi, SessionFailure, plain, run_session, wait_until, xdotool
from child_session import ABCS, CHALK, COLORS, COUNT, LETTER, MIXER, PROBLEMS, goodbye, right_answer
from accessible_boards import PASSWORD
from screen_pixels import Frame, dark, near, screen_size

SALMON = (255, 128, 128)
PANEL_GREY = (128, 128, 128)
WHITE = (255, 255, 255)


def box(room, name, role=None):
    return room.find(name, role).get_extents(Atspi.CoordType.SCREEN)


def chalk_from_edge_to_edge(room, faults):
    """A stroke drawn from the screen's left edge to its right edge shows at both ends, and the grey
    tool panel reaches both edges."""
    w, h = screen_size()
    y = h * 3 // 10
    room.drag((3, y), (w - 4, y), steps=40)
    frame = Frame()
    room.screenshot("chalk-edge-to-edge")
    for x in (8, w // 2, w - 9):
        if not any(near(frame.rgb(x, yy), WHITE, 40) for yy in range(y - 3, y + 4)):
            faults.append(f"ChalkBoard: the stroke along y {y} left no chalk at x {x} (found {frame.rgb(x, y)})")
    panel_y = h - 6
    for x in (1, w - 2):
        if not near(frame.rgb(x, panel_y), PANEL_GREY):
            faults.append(f"ChalkBoard: the tool panel does not reach x {x} (found {frame.rgb(x, panel_y)})")


def colour_boxes_keep_names(room, faults):
    """Click "Black", Tab twice, type: whichever colour box has the keys, no box shows what was typed."""
    room.click("Black", "push button")
    panel = box(room, "White", "push button")
    right = box(room, "Brown", "push button")
    area = (panel.x, panel.y, right.x + right.width - panel.x, panel.height)
    xdotool("key", "Tab", "Tab")
    before = Frame(*area)
    room.type("xy")
    xdotool("key", "BackSpace")
    room.type("q")
    after = Frame(*area)
    changed = after.differs(before)
    if changed:
        room.screenshot("chalk-colour-boxes-typed")
        faults.append(f"ChalkBoard: typing into the colour boxes changed {changed} of their pixels")


def record_caption_with_the_recorder_only(room, faults):
    room.choose_menu("Reorder", "Allow Play and Record")
    record_shown = bool(room.controls("Record"))
    tunes_shown = bool(room.controls("Start Music 3"))
    if record_shown and tunes_shown:
        room.screenshot("record-over-the-tunes")
        faults.append('ABCs board: "Allow Play and Record" shows "Record" over the tune labels')
    room.click("Show the recorder")
    wait_until('the recorder and its "Record"', lambda: room.controls("Record") and room.controls("Play"))
    if room.controls("Start Music 3"):
        faults.append('ABCs board: the tune labels show beside the recorder')
    room.click("Show the recorder")
    wait_until("the tune labels back", lambda: room.controls("Start Music 3"))
    if room.controls("Record"):
        faults.append('ABCs board: "Record" stayed after the recorder was put away')
    room.choose_menu("Reorder", "Disable recorder")


def teddy_reaches_under(room, board, teddy, label, faults):
    """The teddy's box reaches into the label's: where they overlap, the teddy shows, not the label."""
    t, cover = box(room, teddy), box(room, label)
    left, right = max(t.x, cover.x), min(t.x + t.width, cover.x + cover.width)
    top, bottom = max(t.y, cover.y), min(t.y + t.height, cover.y + cover.height)
    if right <= left or bottom <= top:
        return
    frame = Frame()
    teddy_pixels = frame.count(left, top, right - left, bottom - top,
                               lambda c: not near(c, SALMON, 30) and not dark(c) and max(c) < 250)
    if teddy_pixels < 10:
        room.screenshot(f"teddy-cut-{board}")
        faults.append(f'{board}: the teddy is cut by "{label}" ({teddy_pixels} of its pixels in the strip they share)')


def less_than_zero_over_the_column_line(room, faults):
    """0 - 10 with results below zero: the column line stops at "Less  Than  0" instead of crossing it."""
    room.click("Do Subtract")
    room.click("Allow Less Than Zero", "check box")
    for key in ("0", "-", "10", "="):
        room.click(key)
    caption = box(room, "Less Than 0")
    frame = Frame()
    room.screenshot("123s-less-than-zero")
    below = caption.y + caption.height + 2
    line = [x for x in range(caption.x, caption.x + caption.width) if dark(frame.rgb(x, below))]
    if not line:
        raise SessionFailure(f'no column line below "Less Than 0" at y {below}')
    x = line[0]
    crossing = [y for y in (caption.y + 1, caption.y + 2) if dark(frame.rgb(x, y))]
    if crossing:
        faults.append(f'123s: the column line at x {x} runs through "Less Than 0" (rows {crossing})')
    room.click("Do Add")


def caption_inside(room, name, faults):
    b = box(room, name, "push button")
    frame = Frame()
    ink = frame.bounds(b.x + 1, b.y + 1, b.width - 2, b.height - 2, dark)
    if ink is None:
        faults.append(f'Letter Board: "{name}" shows no caption')
        return
    margins = (ink[0] - b.x, b.x + b.width - 1 - ink[2])
    if min(margins) < 3:
        room.screenshot("letter-board-captions")
        faults.append(f'Letter Board: "{name}" is clipped by its button (margins {margins} px)')


def mixer_boxes_below_the_bars(room, faults):
    for colour in ("Red", "Green", "Blue"):
        bar = box(room, colour, "scroll bar")
        value = box(room, colour + " value")
        if value.y < bar.y + bar.height:
            faults.append(f"Custom Color: the {colour} value box covers its scroll bar's down arrow "
                          f"(box top {value.y}, bar bottom {bar.y + bar.height})")


def triangle_fills_its_box(room, faults):
    room.click("Triangle")
    shown = box(room, "Shape")
    frame = Frame()
    ink = frame.bounds(shown.x, shown.y, shown.width, shown.height, lambda c: c[0] > 180 and c[1] > 180 and c[2] < 90)
    width = 0 if ink is None else ink[2] - ink[0] + 1
    if width < 0.8 * shown.width:  # the shape leaves a narrow margin in its own picture
        room.screenshot("colors-and-shapes-triangle")
        faults.append(f"Colors & Shapes: the triangle is {width} px wide in a box {shown.width} px wide")


def typed_into_password(room, count):
    entry = room.find("Password")
    return wait_until(f"{count} characters in the password entry", lambda: Atspi.Text.get_character_count(entry) == count,
                      seconds=3)


def keys_reach_password(room, text, when, faults):
    """Types text without a click first; a fault when the entry did not get it."""
    room.type(text)
    try:
        typed_into_password(room, len(text))
        return True
    except SessionFailure:
        faults.append(f"Password form: keys typed {when} went nowhere")
        return False


def password_takes_keys(room, faults):
    """The entry has the keys at the form's first showing, after "Sorry Retry" and when shown again."""
    room.choose_menu("Menus", "Set Password Protection")
    wait_until("the password form", lambda: room.board_has_keys(PASSWORD))
    if not keys_reach_password(room, "ab", "at its first showing", faults):
        room.click("Password")
        room.type("ab")
    room.click("Verify your Password")
    room.type("cd")
    room.click("Submit", "push button")
    wait_until('"Sorry Retry"', lambda: room.controls("Sorry Retry"))
    keys_reach_password(room, "ef", 'after "Sorry Retry"', faults)
    room.go_to("Go To ABCs", ABCS, "push button")
    room.choose_menu("Menus", "Set Password Protection")
    wait_until("the password form again", lambda: room.board_has_keys(PASSWORD))
    keys_reach_password(room, "gh", "when it showed again", faults)
    room.go_to("Go To ABCs", ABCS, "push button")


def session(room, _start_dir):
    faults = []
    wait_until("the ABCs board", lambda: room.board_has_keys(ABCS), seconds=60)
    record_caption_with_the_recorder_only(room, faults)
    password_takes_keys(room, faults)
    room.choose_menu("Menus", "ChalkBoard Saving")
    room.click("On", "menu item")
    room.go_to("Colors and Shapes", COLORS)
    triangle_fills_its_box(room, faults)
    room.go_to("GoTo Chalk Board", CHALK)
    chalk_from_edge_to_edge(room, faults)
    colour_boxes_keep_names(room, faults)
    room.choose_menu("Turn Save On/Off", "Allow Saving On")
    room.click("Make Color", "push button")
    wait_until("the Custom Color mixer", lambda: plain(MIXER) in [plain(w.get_name()) for w in room.showing_windows()])
    room.screenshot("custom-color")
    mixer_boxes_below_the_bars(room, faults)
    room.go_to("GoTo Colors and Shapes", COLORS, "push button")
    room.go_to("GoTo ABCs", ABCS)
    room.go_to("Letter", LETTER)
    room.screenshot("letter-board")
    for name in ("Save Letter", "Get Letter"):
        caption_inside(room, name, faults)
    room.go_to("Go To ABCs", ABCS, "push button")
    room.go_to("123s", COUNT)
    teddy_reaches_under(room, "123s", "Teddy", "TENS", faults)
    less_than_zero_over_the_column_line(room, faults)
    room.go_to("Problems Board", PROBLEMS)
    room.click("Add Problem", "push button")
    answer = room.centre(right_answer(room))
    room.click_at(*answer)
    wait_until('"You are right"', lambda: room.controls("You are right"))
    room.screenshot("problem-board-right")
    teddy_reaches_under(room, "Problem Board", "Teddy", "Score", faults)
    room.go_to("Go To 123s", COUNT)
    room.go_to("Go To ABCs", ABCS)
    if faults:
        raise SessionFailure("; ".join(faults))
    goodbye(room)


if __name__ == "__main__":
    sys.exit(run_session(session))
