#!/usr/bin/env python3
"""Draws the pictures of the cleaner's pop-up menu into assets/Graphics.

The background (a pale panel with a blue title band, drawn past the window's edges as the menu
places it), the highlight bar of the current item, the startup monitor on and off, the busy wheel
turned while a scan runs, and the home and exit item pictures. Uses the PNG writer of
make_icons.py. Run from anywhere: python3 tools/make_menu_pictures.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_icons as mi  # noqa: E402
import make_shell_pictures as sp  # noqa: E402


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def vgrad(y0, y1, top, bottom, alpha=255):
    def colour(x, y):
        t = min(1.0, max(0.0, (y - y0) / max(1.0, y1 - y0)))
        return tuple(top[i] + (bottom[i] - top[i]) * t for i in range(3)) + (alpha,)
    return colour


ALL = lambda x, y: True  # noqa: E731

# The menu is 214 x 396 pixels; its background runs 5 px past the left and 4 px past the top.
BACK_W, BACK_H = 225, 401
OFF_X, OFF_Y = 5, 4


def background():
    w, h = 214, 396
    return [
        (ALL, mi.solid(150, 170, 200)),  # the outer line
        (lambda x, y: OFF_X + 1 <= x < OFF_X + w - 1 and OFF_Y + 1 <= y < OFF_Y + h - 1,
         vgrad(OFF_Y, OFF_Y + h, (252, 253, 255), (226, 234, 246))),
        (lambda x, y: OFF_X + 1 <= x < OFF_X + w - 1 and OFF_Y + 1 <= y < OFF_Y + 34,
         vgrad(OFF_Y, OFF_Y + 34, (46, 92, 164), (24, 58, 112))),
        (lambda x, y: OFF_X + 1 <= x < OFF_X + 34 and OFF_Y + 34 <= y < OFF_Y + h - 1,
         mi.solid(24, 58, 112, 22)),  # the picture column
    ]


def highlight():
    w, h = 204, 30
    return w, h, [
        (rounded(0.5, 0.5, w - 0.5, h - 0.5, 4), mi.solid(84, 140, 220)),
        (rounded(1.5, 1.5, w - 1.5, h - 1.5, 3), vgrad(1, h - 1, (222, 236, 255), (176, 206, 248))),
    ]


C = 12


def monitor(on):
    screen = (80, 200, 110) if on else (150, 150, 150)
    layers = [
        (sp.rect(3, 4, 21, 17), mi.solid(60, 70, 90)),
        (sp.rect(4.5, 5.5, 19.5, 15.5), mi.vgrad(screen, tuple(c // 2 for c in screen))),
        (sp.rect(10, 17, 14, 20), mi.solid(60, 70, 90)),
        (sp.rect(6.5, 19.5, 17.5, 21), mi.solid(60, 70, 90)),
    ]
    if on:  # a pulse line across the screen
        layers.append((sp.segment(5.5, 11, 9, 11, 1.4), mi.solid(255, 255, 255)))
        layers.append((sp.segment(9, 11, 11, 7.5, 1.4), mi.solid(255, 255, 255)))
        layers.append((sp.segment(11, 7.5, 13, 14, 1.4), mi.solid(255, 255, 255)))
        layers.append((sp.segment(13, 14, 14.5, 11, 1.4), mi.solid(255, 255, 255)))
        layers.append((sp.segment(14.5, 11, 18.5, 11, 1.4), mi.solid(255, 255, 255)))
    else:  # a red bar: off
        layers.append((sp.segment(6.5, 14.5, 17.5, 6.5, 2.0), mi.solid(210, 40, 40)))
    return layers


def busy():
    # Eight spokes fading round the wheel, so a turn of it is seen.
    layers = []
    for i in range(8):
        a = math.radians(i * 45)
        x0, y0 = C + 4.5 * math.cos(a), C + 4.5 * math.sin(a)
        x1, y1 = C + 10 * math.cos(a), C + 10 * math.sin(a)
        shade = 60 + i * 24
        layers.append((sp.segment(x0, y0, x1, y1, 2.6), mi.solid(30, 80, 170, min(255, shade))))
    return layers


def home():
    return sp.badge(*sp.BLUE) + [(mi.polygon([(C, 5.5), (18.5, 11.5), (5.5, 11.5)]), sp.WHITE),
                                 (sp.rect(7.5, 11.5, 16.5, 18), sp.WHITE),
                                 (sp.rect(10.8, 13.5, 13.2, 18), mi.solid(30, 80, 170))]


def exit_mark():
    def arc(x, y):
        d = math.hypot(x - C, y - C)
        a = math.degrees(math.atan2(y - C, x - C)) % 360
        return 4.6 <= d <= 6.6 and not (240 < a < 300)
    return sp.badge(*sp.RED) + [(arc, sp.WHITE), (sp.rect(11, 4.5, 13, 12), sp.WHITE)]


def main():
    os.makedirs(mi.OUT, exist_ok=True)
    out = {
        "PopMenuBack.png": (BACK_W, BACK_H, background()),
        "PopMenuHighlight.png": highlight(),
        "MonitorOn.png": (24, 24, monitor(True)),
        "MonitorOff.png": (24, 24, monitor(False)),
        "ScanBusy.png": (24, 24, busy()),
        "MenuHome.png": (24, 24, home()),
        "MenuExit.png": (24, 24, exit_mark()),
    }
    for name, (w, h, layers) in out.items():
        mi.write_png(os.path.join(mi.OUT, name), w, h, mi.render(layers, w, h, 2 if w > 100 else 4))
        print("wrote", name)


if __name__ == "__main__":
    main()
