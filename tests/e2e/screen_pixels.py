# SPDX-License-Identifier: GPL-3.0-or-later
"""What the X screen shows, read pixel by pixel straight from the server (no file in between, a few
milliseconds a frame), for the end-to-end checks of what a child sees. Needs gir1.2-gtk-3.0."""
import gi

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk  # noqa: E402

Gdk.init([])


def screen_size():
    root = Gdk.get_default_root_window()
    return root.get_width(), root.get_height()


class Frame:
    """One picture of the screen, or of a rectangle of it; coordinates are the screen's."""

    def __init__(self, x=0, y=0, width=None, height=None):
        root = Gdk.get_default_root_window()
        w, h = screen_size()
        self.x, self.y = x, y
        self.width = w - x if width is None else width
        self.height = h - y if height is None else height
        pixbuf = Gdk.pixbuf_get_from_window(root, self.x, self.y, self.width, self.height)
        self.pixels = pixbuf.get_pixels()
        self.stride = pixbuf.get_rowstride()
        self.channels = pixbuf.get_n_channels()

    def rgb(self, x, y):
        i = (y - self.y) * self.stride + (x - self.x) * self.channels
        return tuple(self.pixels[i:i + 3])

    def count(self, left, top, width, height, condition):
        """How many pixels of the rectangle meet the condition."""
        return sum(1 for yy in range(top, top + height) for xx in range(left, left + width)
                   if condition(self.rgb(xx, yy)))

    def bounds(self, left, top, width, height, condition):
        """The smallest rectangle (x0, y0, x1, y1, inclusive) holding every pixel that meets the
        condition inside the given one; None when none does."""
        xs, ys = [], []
        for yy in range(top, top + height):
            for xx in range(left, left + width):
                if condition(self.rgb(xx, yy)):
                    xs.append(xx)
                    ys.append(yy)
        return (min(xs), min(ys), max(xs), max(ys)) if xs else None

    def differs(self, other, tolerance=0):
        """How many pixels differ between two frames of the same rectangle."""
        count = 0
        for yy in range(self.y, self.y + self.height):
            a = (yy - self.y) * self.stride
            b = (yy - other.y) * other.stride
            row_a = self.pixels[a:a + self.width * self.channels]
            row_b = other.pixels[b:b + other.width * other.channels]
            if row_a == row_b:
                continue
            for i in range(0, len(row_a), self.channels):
                if any(abs(row_a[i + c] - row_b[i + c]) > tolerance for c in range(3)):
                    count += 1
        return count


def near(colour, target, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, target))


def dark(colour):
    return max(colour) < 100
