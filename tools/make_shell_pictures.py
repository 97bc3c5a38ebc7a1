#!/usr/bin/env python3
"""Draws the pictures of the registry cleaner's main-window buttons into assets/Graphics.

Uses the drawing helpers of make_icons.py (24 x 24 RGBA PNG, 4 x 4 samples per pixel).
Run from anywhere: python3 tools/make_shell_pictures.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_icons as mi  # noqa: E402

C = 12


def badge(top, bottom, edge):
    return [(mi.circle(C, C, 11.5), mi.solid(*edge)), (mi.circle(C, C, 10.5), mi.vgrad(top, bottom))]


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def segment(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= width / 2
    return inside


WHITE = mi.solid(255, 255, 255)
BLUE = ((110, 170, 240), (30, 80, 170), (20, 50, 110))
GREEN = ((120, 210, 110), (30, 140, 50), (30, 80, 40))
ORANGE = ((255, 190, 90), (225, 110, 20), (140, 60, 10))
RED = ((245, 110, 100), (190, 30, 30), (120, 20, 20))
TEAL = ((110, 210, 210), (20, 130, 150), (10, 80, 90))


def magnifier(colours):
    return badge(*colours) + [(mi.ring(10.5, 10.5, 5.5, 3.6), WHITE), (segment(14.5, 14.5, 18.5, 18.5, 3.0), WHITE)]


def restore():
    def arc(x, y):
        d = math.hypot(x - C, y - C)
        a = math.degrees(math.atan2(y - C, x - C)) % 360
        return 4.2 <= d <= 6.6 and not (200 < a < 280)
    return badge(*GREEN) + [(arc, WHITE), (mi.polygon([(4.5, 9.5), (10.5, 9.5), (7.5, 5.0)]), WHITE)]


def ignore():
    return badge(*RED) + [(mi.ring(C, C, 7, 5), WHITE), (segment(7.5, 16.5, 16.5, 7.5, 2.0), WHITE)]


def about():
    return badge(*BLUE) + [(mi.circle(C, 7.0, 1.6), WHITE), (rect(10.8, 10.0, 13.2, 17.5), WHITE)]


def clock():
    return badge(*TEAL) + [(mi.circle(C, C, 7.2), WHITE), (segment(C, C, C, 7.0, 1.6), mi.solid(20, 80, 90)),
                           (segment(C, C, 15.5, C, 1.6), mi.solid(20, 80, 90))]


def bolt():
    return badge(*ORANGE) + [(mi.polygon([(13.5, 4.5), (7.5, 13), (11.5, 13), (10, 19.5), (16.5, 10.5),
                                          (12.5, 10.5)]), WHITE)]


def help_mark():
    def hook(x, y):
        d = math.hypot(x - C, y - 9.0)
        a = math.degrees(math.atan2(y - 9.0, x - C)) % 360
        return 2.3 <= d <= 4.3 and not (60 < a < 160)
    return badge(*BLUE) + [(hook, WHITE), (rect(11.0, 12.0, 13.0, 14.8), WHITE), (mi.circle(C, 17.6, 1.4), WHITE)]


def upgrade():
    return badge(*GREEN) + [(mi.polygon([(C, 5), (18, 11.5), (14, 11.5), (14, 18.5), (10, 18.5), (10, 11.5),
                                         (6, 11.5)]), WHITE)]


def tools():
    # A crossed wrench and screwdriver.
    return badge(*TEAL) + [(segment(7.5, 16.5, 16.0, 8.0, 2.6), WHITE), (mi.ring(16.5, 7.5, 3.2, 1.4), WHITE),
                           (segment(7.5, 7.5, 16.5, 16.5, 2.0), WHITE), (mi.circle(7.5, 7.5, 2.0), WHITE)]


PICTURES = {
    "Quick Scan Small.png": magnifier(BLUE),
    "Reg Scan.png": magnifier(GREEN),
    "Custom Scan Small.png": magnifier(ORANGE),
    "Restore.png": restore(),
    "Ignore.png": ignore(),
    "About.png": about(),
    "Main Settings.png": mi.options(),
    "Schedule Scan.png": clock(),
    "OptWin.png": bolt(),
    "AdvTools.png": tools(),
    "Help.png": help_mark(),
    "Upgrade.png": upgrade(),
}


def main():
    os.makedirs(mi.OUT, exist_ok=True)
    for name, layers in PICTURES.items():
        mi.write_png(os.path.join(mi.OUT, name), mi.SIZE, mi.SIZE, mi.render(layers))
        print("wrote", name)


if __name__ == "__main__":
    main()
