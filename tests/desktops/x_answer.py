#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop rows' probe on an X11 window manager: exits 0 once the window manager on $DISPLAY has
answered a request of the harness's own, 1 when it gives no answer within SECONDS (default 10).

The request is _NET_REQUEST_FRAME_EXTENTS for a window that is never mapped, which a window manager
following EWMH answers by setting the window's _NET_FRAME_EXTENTS. It reaches the window manager on
its one X connection behind every key event the server gave it before, so when the answer is there the
window manager has read, and acted on, every key sent before the probe. A program holding the keyboard
grab cannot hold the request: it is not a key.
Usage: x_answer.py [SECONDS]"""
import ctypes
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "support"))
from x11_unmapped import unmapped_window, x  # noqa: E402

SUBSTRUCTURE_NOTIFY, SUBSTRUCTURE_REDIRECT, CLIENT_MESSAGE, ANY_PROPERTY_TYPE = 1 << 19, 1 << 20, 33, 0


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 24)]


x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(ClientMessage)]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                 ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
x.XFree.argtypes = [ctypes.c_void_p]


def has_extents(display, window, extents):
    kind, fmt, count, after, data = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    x.XGetWindowProperty(display, window, extents, 0, 4, 0, ANY_PROPERTY_TYPE, ctypes.byref(kind), ctypes.byref(fmt),
                         ctypes.byref(count), ctypes.byref(after), ctypes.byref(data))
    if data:
        x.XFree(data)
    return count.value > 0


display, root, window = unmapped_window()
extents = x.XInternAtom(display, b"_NET_FRAME_EXTENTS", 0)
request = ClientMessage(type=CLIENT_MESSAGE, send_event=1, window=window, format=32,
                        message_type=x.XInternAtom(display, b"_NET_REQUEST_FRAME_EXTENTS", 0))
x.XSendEvent(display, root, 0, SUBSTRUCTURE_NOTIFY | SUBSTRUCTURE_REDIRECT, ctypes.byref(request))
x.XSync(display, 0)
deadline = time.monotonic() + (float(sys.argv[1]) if len(sys.argv) > 1 else 10)
answered = False
while not answered and time.monotonic() < deadline:
    answered = has_extents(display, window, extents)
    if not answered:
        time.sleep(0.02)
x.XCloseDisplay(display)
sys.exit(0 if answered else 1)
