#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys and pointer for a headless GNOME Shell through org.gnome.Mutter.RemoteDesktop, the way a remote
desktop client reaches it: mutter takes the events as a virtual device, so the shell's key bindings, hot
corner and focus rules see them as they would a real keyboard and mouse.

One remote-desktop session serves the whole test, as one keyboard and mouse stay plugged in: a headless
shell has no other input device, so a session that ended would take the seat's keyboard with it (the
window with the focus loses it), and a new one loses its first key and its first click.
Usage: gnome_input.py serve SOCKET      keeps the session, taking steps from SOCKET
       gnome_input.py STEP...           sends the steps to the session at $GNOME_INPUT and waits for them
STEP: key:COMBO (super, alt+Tab, ctrl+alt+t), type:TEXT (lower-case letters and digits), moveto:X,Y,
click, dblclick, corner (the pointer pushed into the top-left corner)."""
import os
import socket
import sys
import time

CODES = {"super": 125, "alt": 56, "ctrl": 29, "shift": 42, "tab": 15, "backspace": 14, "escape": 1,
         "return": 28, "space": 57, **{f"f{i}": 58 + i for i in range(1, 11)}, "f11": 87, "f12": 88}
for row, first in (("qwertyuiop", 16), ("asdfghjkl", 30), ("zxcvbnm", 44), ("1234567890", 2)):
    CODES.update({ch: first + i for i, ch in enumerate(row)})
BTN_LEFT = 0x110
SCREEN = (1280, 800)


class Input:
    def __init__(self):
        import dbus
        self.dbus = dbus
        bus = dbus.SessionBus()
        desk = dbus.Interface(bus.get_object("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop"),
                              "org.gnome.Mutter.RemoteDesktop")
        self.session = dbus.Interface(bus.get_object("org.gnome.Mutter.RemoteDesktop", desk.CreateSession()),
                                      "org.gnome.Mutter.RemoteDesktop.Session")
        self.session.Start()
        # mutter adds the session's virtual devices a moment after it starts: what is sent before is lost.
        time.sleep(0.3)
        # Its keyboard comes into being with its first key, which the window with the focus never gets.
        self.combo("shift")

    def key(self, code, down):
        self.session.NotifyKeyboardKeycode(self.dbus.UInt32(code), self.dbus.Boolean(down))

    def combo(self, keys):
        codes = [CODES[k.lower()] for k in keys.split("+")]
        for c in codes:
            self.key(c, True)
            time.sleep(0.03)
        for c in reversed(codes):
            self.key(c, False)
            time.sleep(0.03)

    def move(self, dx, dy):
        self.session.NotifyPointerMotionRelative(self.dbus.Double(dx), self.dbus.Double(dy))

    def click(self):
        self.session.NotifyPointerButton(self.dbus.Int32(BTN_LEFT), True)
        # Held as a hand holds it: a menu opened by the press may take the pointer while it is down.
        time.sleep(0.1)
        self.session.NotifyPointerButton(self.dbus.Int32(BTN_LEFT), False)

    def moveto(self, x, y):
        # From the bottom-right corner: a path through the top-left one would open the overview.
        self.move(20000, 20000)
        time.sleep(0.05)
        self.move(x - (SCREEN[0] - 1), y - (SCREEN[1] - 1))

    def step(self, step):
        kind, _, arg = step.partition(":")
        if kind == "key":
            self.combo(arg)
        elif kind == "type":
            for ch in arg:
                self.combo(ch)
                time.sleep(0.08)
        elif kind == "moveto":
            self.moveto(*map(float, arg.split(",")))
        elif kind == "click":
            self.click()
        elif kind == "dblclick":
            self.click()
            time.sleep(0.12)
            self.click()
        elif kind == "corner":
            self.move(300, 300)
            time.sleep(0.1)
            for _ in range(60):
                self.move(-15, -15)
                time.sleep(0.01)
        else:
            raise ValueError(f"unknown step {step}")
        time.sleep(0.05)


def serve(path):
    device = Input()
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen()
    print("ready", flush=True)
    while True:
        connection, _ = server.accept()
        with connection:
            request = connection.makefile().readline().rstrip("\n").split("\t")
            try:
                for step in request:
                    device.step(step)
                reply = "done\n"
            except (ValueError, KeyError) as error:
                reply = f"failed {error}\n"
            connection.sendall(reply.encode())


def send(steps):
    client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    client.connect(os.environ["GNOME_INPUT"])
    with client:
        client.sendall(("\t".join(steps) + "\n").encode())
        reply = client.makefile().readline().strip()
    if reply != "done":
        sys.exit(f"gnome_input: {reply or 'no answer'}")


if __name__ == "__main__":
    if sys.argv[1:2] == ["serve"]:
        serve(sys.argv[2])
    else:
        send(sys.argv[1:])
