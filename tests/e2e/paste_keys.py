# SPDX-License-Identifier: GPL-3.0-or-later
"""The paste keys on the Letter Board, pressed on a real keyboard: the board empties the clipboard as
it opens, so no program owns it when a child presses Ctrl+V, Shift+Insert or the middle button. The
classroom keeps running and the letter keeps what was typed.
Usage: paste_keys.py PID START_DIR AUDIO_FILE SCREENSHOT_DIR"""
import subprocess
import sys
import time

from desktop_child import SessionFailure, plain, run_session, wait_until

ABCS = " Pipkin's Classroom  "
LETTER = " Pipkin's Classroom   Letter Board"


def letter_text(room):
    boxes = [c for c in room.controls(role="text") if room.showing(c)]
    return room.text_of(boxes[0]) if boxes else None


def session(room, _start_dir):
    wait_until("the ABCs board", lambda: room.board_has_keys(ABCS), seconds=60)
    room.go_to("Letter", LETTER)
    box = wait_until("the letter", lambda: [c for c in room.controls(role="text") if room.showing(c)])[0]
    room.click_at(*room.centre(box))
    room.type("Hi")
    for what, action in (("Ctrl+V", ["key", "ctrl+v"]), ("Shift+Insert", ["key", "shift+Insert"]),
                         ("the middle button", ["click", "2"])):
        subprocess.run(["xdotool", *action], check=True, timeout=10)
        time.sleep(0.5)
        if room.ended():
            raise SessionFailure(f"the classroom ended at {what} on an empty clipboard")
        text = plain(letter_text(room))
        if text != "Hi":
            raise SessionFailure(f'after {what} the letter reads "{text}", not "Hi"')
    room.type(" there")
    wait_until('the letter to read "Hi there"', lambda: plain(letter_text(room)) == "Hi there")
    room.go_to("Go To ABCs", ABCS)
    room.choose_menu("Menus", "This Screen Menus On")
    room.choose_menu("Exit Program on/off", "Goodbye On")
    room.click("Good Bye", double=True)
    wait_until("the program to end", room.ended, seconds=10)


if __name__ == "__main__":
    sys.exit(run_session(session))
