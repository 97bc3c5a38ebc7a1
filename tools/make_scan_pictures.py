#!/usr/bin/env python3
"""Draws the scan window's own pictures into assets/Graphics: the category-row bullets, the three
risk icons of the result lists, the two picture buttons of the title areas and the logo.

Uses the drawing helpers of make_icons.py. Run from anywhere: python3 tools/make_scan_pictures.py
"""
import os

import make_icons as mi


def bullet(top, bottom, edge):
    return [
        (mi.circle(8, 8, 6.5), mi.solid(*edge)),
        (mi.circle(8, 8, 5.5), mi.vgrad(top, bottom)),
        (mi.circle(6.3, 6.0, 2.0), mi.solid(255, 255, 255, 150)),
    ]


def risk(colour, edge, mark):
    layers = [
        (mi.circle(8, 8, 7.5), mi.solid(*edge)),
        (mi.circle(8, 8, 6.5), mi.vgrad(colour[0], colour[1])),
    ]
    # One, two or three white bars: the more bars, the higher the risk.
    for k in range(mark):
        x = 8 - (mark - 1) * 1.75 + k * 3.5
        bar = (lambda x0: lambda x, y: abs(x - x0) <= 0.9 and 4.5 <= y <= 11.5)(x)
        layers.append((bar, mi.solid(255, 255, 255)))
    return layers


def minimise():
    # A rounded square with a bar at the bottom: shrink to the panel / to the task bar.
    return [
        (lambda x, y: 1 <= x <= 24 and 1 <= y <= 24, mi.solid(40, 70, 130)),
        (lambda x, y: 2 <= x <= 23 and 2 <= y <= 23, mi.vgrad((120, 170, 235), (40, 90, 180))),
        (lambda x, y: 7 <= x <= 18 and 15 <= y <= 18, mi.solid(255, 255, 255)),
    ]


def restore():
    # A rounded square with a window frame in it: back to the full window.
    frame = lambda x, y: 6 <= x <= 19 and 6 <= y <= 19 and not (8 <= x <= 17 and 10 <= y <= 17)
    return [
        (lambda x, y: 1 <= x <= 24 and 1 <= y <= 24, mi.solid(40, 70, 130)),
        (lambda x, y: 2 <= x <= 23 and 2 <= y <= 23, mi.vgrad((120, 170, 235), (40, 90, 180))),
        (frame, mi.solid(255, 255, 255)),
    ]


def logo():
    # A shield with a check mark.
    shield = mi.polygon([(8, 6), (40, 6), (40, 26), (24, 44), (8, 26)])
    inner = mi.polygon([(10, 8), (38, 8), (38, 25.5), (24, 41), (10, 25.5)])
    tick = mi.polygon([(15, 23), (20, 28), (33, 15), (36, 18), (20, 34), (12, 26)])
    return [
        (shield, mi.solid(20, 50, 110)),
        (inner, mi.vgrad((90, 150, 230), (20, 70, 160))),
        (tick, mi.solid(255, 255, 255)),
    ]


PICTURES = {
    # name: (size, layers)
    "bullet_gray.png": (16, bullet((215, 215, 215), (130, 130, 130), (100, 100, 100))),
    "bullet_blue.png": (16, bullet((150, 180, 255), (30, 60, 190), (20, 40, 120))),
    "bullet_nile.png": (16, bullet((150, 230, 250), (20, 140, 190), (10, 90, 130))),
    "bullet_green.png": (16, bullet((150, 240, 140), (20, 140, 40), (10, 90, 20))),
    "bullet_red.png": (16, bullet((255, 150, 140), (200, 30, 30), (120, 10, 10))),
    "risk_low.png": (16, risk(((150, 220, 140), (40, 150, 50)), (20, 90, 30), 1)),
    "risk_medium.png": (16, risk(((255, 220, 110), (225, 150, 20)), (140, 90, 10), 2)),
    "risk_high.png": (16, risk(((255, 140, 120), (210, 40, 30)), (120, 10, 10), 3)),
    "001_04.png": (25, minimise()),
    "001_07.png": (25, restore()),
    "logo.png": (48, logo()),
}


def main():
    os.makedirs(mi.OUT, exist_ok=True)
    for name, (size, layers) in PICTURES.items():
        mi.SIZE = size
        mi.write_png(os.path.join(mi.OUT, name), size, size, mi.render(layers))
        print("wrote", name)


if __name__ == "__main__":
    main()
