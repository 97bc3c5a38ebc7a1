#!/usr/bin/env python3
"""Draws the Restore Manager's pictures into assets/Graphics: the five 20 x 20 report pictures,
the bottom strip under the command links and the list's background tile.

Uses the drawing helpers of make_icons.py. Run from anywhere: python3 tools/make_restore_pictures.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_icons as mi  # noqa: E402

S = 20
C = S / 2
WHITE = mi.solid(255, 255, 255)
BLUE = ((110, 170, 240), (30, 80, 170), (20, 50, 110))
GREY = ((200, 205, 215), (120, 130, 145), (80, 88, 100))
RED = ((245, 110, 100), (190, 30, 30), (120, 20, 20))
GREEN = ((120, 210, 110), (30, 140, 50), (30, 80, 40))
ORANGE = ((255, 190, 90), (225, 110, 20), (140, 60, 10))


def badge(top, bottom, edge):
    return [(mi.circle(C, C, 9.6), mi.solid(*edge)), (mi.circle(C, C, 8.7), mi.vgrad(top, bottom))]


def segment(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= width / 2
    return inside


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def total():  # a sheet with lines: every item of the backup
    return badge(*BLUE) + [(rect(6, 6.5, 14, 7.9), WHITE), (rect(6, 9.3, 14, 10.7), WHITE), (rect(6, 12.1, 11.5, 13.5), WHITE)]


def ignored():  # a dash: left unchecked
    return badge(*GREY) + [(rect(5.5, 9.1, 14.5, 10.9), WHITE)]


def failed():  # a cross
    return badge(*RED) + [(segment(6.5, 6.5, 13.5, 13.5, 2.2), WHITE), (segment(13.5, 6.5, 6.5, 13.5, 2.2), WHITE)]


def restored():  # a tick
    return badge(*GREEN) + [(segment(5.8, 10.2, 8.8, 13.2, 2.2), WHITE), (segment(8.8, 13.2, 14.4, 6.8, 2.2), WHITE)]


def not_restored():  # an exclamation mark
    return badge(*ORANGE) + [(rect(9.0, 4.8, 11.0, 11.6), WHITE), (mi.circle(10, 14.3, 1.2), WHITE)]


def strip(width, height):
    """A soft blue band with a rule along its top; stretched to the window's width."""
    rows = []
    for y in range(height):
        if y == 0:
            colour = (150, 180, 215)
        else:
            t = (y - 1) / max(1, height - 2)
            colour = tuple(round(a + (b - a) * t) for a, b in zip((236, 243, 251), (211, 225, 242)))
        rows.append(list(colour + (255,)) * width)
    return rows


def list_tile(size):
    """Near-white with a faint dot every 16 pixels, tiled under the list's rows."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            dot = x % 16 == 8 and y % 16 == 8
            row += [236, 242, 250, 255] if dot else [252, 253, 255, 255]
        rows.append(row)
    return rows


def main():
    mi.SIZE = S
    for name, layers in [("report_total.png", total()), ("report_ignored.png", ignored()),
                         ("report_failed.png", failed()), ("report_restored.png", restored()),
                         ("report_not_restored.png", not_restored())]:
        mi.write_png(os.path.join(mi.OUT, name), S, S, mi.render(layers))
    mi.write_png(os.path.join(mi.OUT, "restore_strip.png"), 8, 25, strip(8, 25))
    mi.write_png(os.path.join(mi.OUT, "restore_list.png"), 64, 64, list_tile(64))


if __name__ == "__main__":
    main()
