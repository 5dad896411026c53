# SPDX-License-Identifier: GPL-3.0-or-later
"""libX11 through ctypes for the harness's small X clients, which ask the server or the window manager
something from a window of their own that is never mapped, so that the asking changes nothing on the
screen and takes nothing from anybody."""
import ctypes
import sys

x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XCreateSimpleWindow.restype = ctypes.c_ulong
x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 + [
    ctypes.c_ulong
] * 2
x.XCloseDisplay.argtypes = [ctypes.c_void_p]


def unmapped_window():
    """The display $DISPLAY names, its root window and a 1x1 window there that is never mapped; exits
    the program when there is no display."""
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    root = x.XDefaultRootWindow(display)
    return display, root, x.XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0)
