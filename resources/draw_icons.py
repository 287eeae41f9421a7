#!/usr/bin/env python3
"""Draws the component's two icons (maker 32x32, device 48x48, 24 bits per
pixel) and writes them as .ico files next to this script."""
import math
import struct
from pathlib import Path

WHITE = (255, 255, 255)
BLUE = (0x1F, 0x4E, 0x8C)
LIGHT = (0x5B, 0x9B, 0xD5)
GREY = (0x8A, 0x93, 0x9E)
DARK = (0x3A, 0x41, 0x4A)
ORANGE = (0xE8, 0x8A, 0x1A)


def blend(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def coverage(inside, x, y, n=4):
    """Share of the pixel (x, y) for which inside(px, py) holds."""
    hits = 0
    for i in range(n):
        for j in range(n):
            if inside(x + (i + 0.5) / n, y + (j + 0.5) / n):
                hits += 1
    return hits / (n * n)


class Canvas:
    def __init__(self, size, background):
        self.size = size
        self.px = [[background] * size for _ in range(size)]

    def fill(self, inside, color):
        for y in range(self.size):
            for x in range(self.size):
                c = coverage(inside, x, y)
                if c:
                    self.px[y][x] = blend(self.px[y][x], color, c)

    def ico(self):
        s = self.size
        rows = []
        for y in reversed(range(s)):  # bottom-up
            row = b"".join(bytes((b, g, r)) for (r, g, b) in self.px[y])
            row += b"\0" * ((4 - len(row) % 4) % 4)
            rows.append(row)
        xor = b"".join(rows)
        mask_row = ((s + 31) // 32) * 4
        and_mask = b"\0" * (mask_row * s)  # fully opaque
        header = struct.pack("<IiiHHIIiiII", 40, s, 2 * s, 1, 24, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
        image = header + xor + and_mask
        directory = struct.pack("<HHH", 0, 1, 1)
        entry = struct.pack("<BBBBHHII", s, s, 0, 0, 1, 24, len(image), 6 + 16)
        return directory + entry + image


def rounded_square(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def segment(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside


def maker():
    c = Canvas(32, WHITE)
    c.fill(rounded_square(1, 1, 31, 31, 6), BLUE)
    # A bold "M" of four strokes.
    for a, b in [((8, 24), (8, 8)), ((8, 8), (16, 18)), ((16, 18), (24, 8)), ((24, 8), (24, 24))]:
        c.fill(segment(*a, *b, 4.2), WHITE)
    c.fill(segment(6, 27.5, 26, 27.5, 1.6), LIGHT)
    return c


def device():
    c = Canvas(48, WHITE)
    # The pipe.
    c.fill(lambda x, y: 4 <= x <= 44 and 17 <= y <= 31, GREY)
    c.fill(lambda x, y: 4 <= x <= 44 and 19.5 <= y <= 28.5, (0xD6, 0xE6, 0xF4))
    # Flanges.
    for fx in (4, 41):
        c.fill(lambda x, y, fx=fx: fx <= x <= fx + 3 and 13 <= y <= 35, DARK)
    # Two clamp-on sensors, upstream on top, downstream below.
    c.fill(rounded_square(11, 8, 20, 17, 1.5), ORANGE)
    c.fill(rounded_square(28, 31, 37, 40, 1.5), ORANGE)
    # The sound path between them.
    c.fill(segment(16, 18, 32, 30, 1.6), BLUE)
    # Flow arrow.
    c.fill(segment(9, 24, 21, 24, 2.0), BLUE)
    c.fill(lambda x, y: 21 <= x <= 25 and abs(y - 24) <= (25 - x) * 0.8, BLUE)
    return c


if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    (here / "maker.ico").write_bytes(maker().ico())
    (here / "device.ico").write_bytes(device().ico())
