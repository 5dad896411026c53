#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Exits 0 when another X client holds the keyboard grab on $DISPLAY, 1 when none does.

It asks for the keyboard on a window of its own that is never mapped: the server answers
AlreadyGrabbed while someone else holds it and GrabNotViewable otherwise, so the question never
takes the keyboard from anybody, not even for a moment."""
import ctypes
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
from x11_unmapped import unmapped_window, x  # noqa: E402

ALREADY_GRABBED, GRAB_MODE_ASYNC, CURRENT_TIME = 1, 1, 0
x.XGrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]

display, _, unmapped = unmapped_window()
status = x.XGrabKeyboard(display, unmapped, 1, GRAB_MODE_ASYNC, GRAB_MODE_ASYNC, CURRENT_TIME)
x.XCloseDisplay(display)
sys.exit(0 if status == ALREADY_GRABBED else 1)
