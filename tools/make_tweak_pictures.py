#!/usr/bin/env python3
"""Draws the tweak tool's icon (a slate tile with three switches) and the pictures of its
window: header, tab bar, panel heading bar, side picture and the window background.

Uses the .ico writer of make_icon.py and the PNG writer of make_icons.py.
Run from anywhere: python3 tools/make_tweak_pictures.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import make_icon  # noqa: E402
import make_icons as mi  # noqa: E402


def icon_shade(u, v):
    """Colour (r, g, b, a) at unit coordinates u, v in [0, 1)."""
    if not make_icon.inside_round_rect(u, v, 0.04, 0.04, 0.96, 0.96, 0.18):
        return (0, 0, 0, 0)
    r, g, b = 70 + (30 - 70) * v, 90 + (45 - 90) * v, 120 + (70 - 120) * v
    # Three switch tracks, each with a knob: on, off, on.
    for i, on in enumerate((True, False, True)):
        cy = 0.25 + 0.25 * i
        if make_icon.inside_round_rect(u, v, 0.18, cy - 0.08, 0.82, cy + 0.08, 0.08):
            r, g, b = (110, 200, 90) if on else (200, 205, 215)
        kx = 0.72 if on else 0.28
        if math.hypot(u - kx, v - cy) <= 0.095:
            r, g, b = (255, 255, 255)
    return (r, g, b, 255)


def lerp(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def picture(path, width, height, colour):
    """colour(x, y) -> (r, g, b, a) for every pixel."""
    rows = [bytes(c for x in range(width) for c in colour(x, y)) for y in range(height)]
    mi.write_png(path, width, height, rows)


def header(x, y, w=777, h=70):
    # Teal band, lighter at the top, with soft diagonal stripes.
    base = lerp((46, 132, 140), (12, 70, 82), y / (h - 1))
    if (x + y) % 24 < 2:
        base = lerp(base, (255, 255, 255), 0.12)
    return base + (255,)


def bar(x, y, h=25):
    return lerp((96, 104, 116), (52, 58, 68), y / (h - 1)) + (255,)


def tab_bar(x, y, h=25):
    return lerp((246, 246, 246), (214, 218, 222), y / (h - 1)) + (255,)


def side(x, y, s=150):
    # A faint gear on white: the help panel's watermark.
    cx = cy = s / 2
    d = math.hypot(x - cx, y - cy)
    angle = math.atan2(y - cy, x - cx)
    tooth = 52 + 8 * (1 if math.cos(8 * angle) > 0 else 0)
    if 26 <= d <= tooth:
        return (236, 240, 244, 255)
    return (255, 255, 255, 255)


def background(x, y, w=679, h=615):
    # Light grey-blue, lighter towards the bottom: covers the window's red back colour.
    return lerp((232, 238, 242), (250, 251, 252), y / (h - 1)) + (255,)


def main():
    make_icon.shade = icon_shade
    make_icon.main(os.path.join(ROOT, "tweaks", "pimsel.ico"))
    out = os.path.join(ROOT, "assets", "Graphics", "Tweaks")
    os.makedirs(out, exist_ok=True)
    picture(os.path.join(out, "header.png"), 777, 70, header)
    picture(os.path.join(out, "tab_bar.png"), 497, 25, tab_bar)
    picture(os.path.join(out, "heading_bar.png"), 153, 25, bar)
    picture(os.path.join(out, "side.png"), 150, 150, side)
    picture(os.path.join(out, "background.png"), 679, 615, background)


if __name__ == "__main__":
    main()
