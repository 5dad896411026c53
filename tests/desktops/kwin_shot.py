#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screenshot of a running KWin on Wayland through org.kde.KWin.ScreenShot2 (KWin serves it to any
caller when started with KWIN_SCREENSHOT_NO_PERMISSION_CHECKS): KWin writes the raw image into a pipe
and says its size and layout in the reply. KWin 6 compositing without a GPU offers no screenshots:
then this says so and exits 2 at once. Usage: kwin_shot.py OUT.png"""
import os
import subprocess
import sys
import threading

import dbus

bus = dbus.SessionBus()
try:
    shot = dbus.Interface(bus.get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2", introspect=False),
                          "org.kde.KWin.ScreenShot2")
    readable, writable = os.pipe()
    pixels = bytearray()

    def read_all():
        with os.fdopen(readable, "rb") as pipe:
            for chunk in iter(lambda: pipe.read(1 << 16), b""):
                pixels.extend(chunk)

    # A daemon: the bus keeps its own copy of the pipe's end, so a refused call never closes it.
    reader = threading.Thread(target=read_all, daemon=True)
    reader.start()
    try:
        meta = shot.CaptureActiveScreen(dbus.Dictionary({}, signature="sv"), dbus.types.UnixFd(writable),
                                        timeout=20)
    finally:
        os.close(writable)
except dbus.exceptions.DBusException as refused:
    print(f"kwin_shot: KWin takes no screenshot: {refused.get_dbus_message()}", file=sys.stderr)
    sys.exit(2)
width, height, stride = int(meta["width"]), int(meta["height"]), int(meta["stride"])
reader.join(10)
if len(pixels) < stride * height:
    print(f"kwin_shot: {len(pixels)} bytes of the {stride * height} the image holds", file=sys.stderr)
    sys.exit(2)
# QImage's 32-bit formats lie in memory as blue, green, red, alpha on this machine.
rows = b"".join(bytes(pixels[y * stride:y * stride + width * 4]) for y in range(height))
subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", "bgra:-", "-alpha", "off", sys.argv[1]],
               input=rows, check=True)
