#!/usr/bin/env python3
"""Draws the window icons of the backup list (a stack of backup sheets with a green turn-back
arrow) and of the ignore-list editor (a list sheet with a red no-entry sign) into
assets/Graphics as Windows .ico files with 16 and 32 pixel images (32-bit, alpha).

Run from anywhere: python3 tools/make_list_icons.py
"""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_icon import image  # noqa: E402  (the supersampled 32-bit icon image)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "Graphics")


def in_rect(u, v, x0, y0, x1, y1):
    return x0 <= u <= x1 and y0 <= v <= y1


def sheet(u, v, x0, y0, x1, y1, lines):
    """A white sheet with a grey edge and blue text lines; None outside."""
    if not in_rect(u, v, x0, y0, x1, y1):
        return None
    edge = 0.035
    if u < x0 + edge or u > x1 - edge or v < y0 + edge or v > y1 - edge:
        return (96, 110, 130, 255)
    for k in range(lines):
        ly = y0 + 0.14 + k * 0.13
        if in_rect(u, v, x0 + 0.09, ly, x1 - 0.09, ly + 0.05):
            return (70, 120, 200, 255)
    return (250, 252, 255, 255)


def backup_list(u, v):
    # The turn-back arrow: a ring over the lower right with a head at its upper end.
    cx, cy, r = 0.66, 0.66, 0.22
    d = math.hypot(u - cx, v - cy)
    ang = math.degrees(math.atan2(v - cy, u - cx))
    if abs(d - r) < 0.075 and not (-100 < ang < -20):
        return (255, 255, 255, 255) if abs(d - r) > 0.05 else (40, 160, 60, 255)
    hx, hy = cx + r * math.cos(math.radians(-100)), cy + r * math.sin(math.radians(-100))
    if abs(v - hy) + abs(u - hx) * 0.9 < 0.13 and u >= hx - 0.02:
        return (40, 160, 60, 255)
    for off in (0.0, 0.08, 0.16):  # three sheets, the front one first
        c = sheet(u, v, 0.06 + off, 0.04 + off, 0.62 + off, 0.70 + off, 3)
        if c:
            return c
    return (0, 0, 0, 0)


def ignore_list(u, v):
    cx, cy, r = 0.68, 0.68, 0.27
    d = math.hypot(u - cx, v - cy)
    if d <= r:
        if d > r - 0.035:
            return (255, 255, 255, 255)
        if d > r - 0.095 or abs((u - cx) - (v - cy)) < 0.05 * math.sqrt(2):
            return (205, 35, 35, 255)  # the ring and its bar across
        return (255, 255, 255, 255)
    c = sheet(u, v, 0.08, 0.04, 0.72, 0.88, 5)
    return c or (0, 0, 0, 0)


def write_ico(path, shade, sizes=(16, 32)):
    images = [image(s, shade) for s in sizes]
    data = struct.pack("<HHH", 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for s, img in zip(sizes, images):
        data += struct.pack("<BBBBHHII", s, s, 0, 0, 1, 32, len(img), offset)
        offset += len(img)
    with open(path, "wb") as f:
        f.write(data + b"".join(images))


def main():
    write_ico(os.path.join(OUT, "BackupList.ico"), backup_list)
    write_ico(os.path.join(OUT, "IgnoreList.ico"), ignore_list)


if __name__ == "__main__":
    main()
