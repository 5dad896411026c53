#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Exits 0 when another X client holds the keyboard grab on $DISPLAY, 1 when none does.

It asks for the keyboard on a window of its own that is never mapped: the server answers
AlreadyGrabbed while someone else holds it and GrabNotViewable otherwise, so the question never
takes the keyboard from anybody, not even for a moment."""
import ctypes
import sys

ALREADY_GRABBED, GRAB_MODE_ASYNC, CURRENT_TIME = 1, 1, 0

x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XCreateSimpleWindow.restype = ctypes.c_ulong
x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 + [
    ctypes.c_ulong
] * 2
x.XGrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

display = x.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
unmapped = x.XCreateSimpleWindow(display, x.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
status = x.XGrabKeyboard(display, unmapped, 1, GRAB_MODE_ASYNC, GRAB_MODE_ASYNC, CURRENT_TIME)
x.XCloseDisplay(display)
sys.exit(0 if status == ALREADY_GRABBED else 1)
