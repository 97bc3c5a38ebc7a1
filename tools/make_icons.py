#!/usr/bin/env python3
"""Draws the small button icons of the scan window into assets/Graphics as PNG files with alpha.

Only the standard library: shapes are sampled 4x4 per pixel for smooth edges and written as
8-bit RGBA PNG with zlib and struct. Run from anywhere: python3 tools/make_icons.py
"""
import math
import os
import struct
import zlib

SIZE = 24
SUB = 4
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Graphics")


def write_png(path, width, height, rgba_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def render(layers, width=SIZE, height=SIZE, sub=SUB):
    """layers: list of (inside(x, y) -> bool, colour(x, y) -> (r, g, b, a)); later layers on top."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied
            for sy in range(sub):
                for sx in range(sub):
                    x = px + (sx + 0.5) / sub
                    y = py + (sy + 0.5) / sub
                    out = [0.0, 0.0, 0.0, 0.0]
                    for inside, colour in layers:
                        if inside(x, y):
                            r, g, b, a = colour(x, y)
                            a /= 255.0
                            out = [r * a + out[0] * (1 - a), g * a + out[1] * (1 - a), b * a + out[2] * (1 - a),
                                   a + out[3] * (1 - a)]
                    for i in range(4):
                        acc[i] += out[i]
            n = sub * sub
            a = acc[3] / n
            if a <= 0:
                row += [0, 0, 0, 0]
            else:
                row += [round(min(255, acc[0] / n / a)), round(min(255, acc[1] / n / a)),
                        round(min(255, acc[2] / n / a)), round(a * 255)]
        rows.append(row)
    return rows


def vgrad(top, bottom):
    def colour(x, y):
        t = min(1.0, max(0.0, y / SIZE))
        return tuple(top[i] + (bottom[i] - top[i]) * t for i in range(3)) + (255,)
    return colour


def solid(r, g, b, a=255):
    return lambda x, y: (r, g, b, a)


def circle(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def ring(cx, cy, outer, inner):
    return lambda x, y: inner ** 2 < (x - cx) ** 2 + (y - cy) ** 2 <= outer ** 2


def polygon(points):
    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def arrow(right):
    # A round badge with a white arrow pointing left or right.
    pts = [(6, 10), (12, 10), (12, 5.5), (18.5, 12), (12, 18.5), (12, 14), (6, 14)]
    if not right:
        pts = [(SIZE - x, y) for x, y in pts]
    return [
        (circle(12, 12, 11.5), solid(30, 80, 40)),
        (circle(12, 12, 10.5), vgrad((120, 210, 110), (30, 140, 50))),
        (polygon(pts), solid(255, 255, 255)),
    ]


def stop():
    r = 11.5
    octagon = [(12 + r * math.cos(math.radians(22.5 + 45 * k)), 12 + r * math.sin(math.radians(22.5 + 45 * k)))
               for k in range(8)]
    r2 = 10.3
    inner = [(12 + r2 * math.cos(math.radians(22.5 + 45 * k)), 12 + r2 * math.sin(math.radians(22.5 + 45 * k)))
             for k in range(8)]
    return [
        (polygon(octagon), solid(120, 20, 20)),
        (polygon(inner), vgrad((245, 110, 100), (190, 30, 30))),
        (lambda x, y: 6.5 <= x <= 17.5 and 10 <= y <= 14, solid(255, 255, 255)),
    ]


def radio_on():
    return [
        (circle(12, 12, 10.5), solid(70, 90, 110)),
        (circle(12, 12, 9.5), vgrad((255, 255, 255), (215, 225, 235))),
        (circle(12, 12, 5.5), vgrad((120, 210, 110), (30, 140, 50))),
    ]


def options():
    def gear(x, y):
        dx, dy = x - 12, y - 12
        d = math.hypot(dx, dy)
        a = math.atan2(dy, dx)
        tooth = 0.5 + 0.5 * math.cos(8 * a)
        outer = 8.2 + 3.0 * (1 if tooth > 0.45 else 0)
        return 3.4 < d <= outer
    return [
        (gear, vgrad((150, 170, 200), (60, 80, 120))),
        (ring(12, 12, 6.3, 3.4), solid(255, 255, 255, 90)),
    ]


ICONS = {
    "next.png": arrow(True),
    "previous.png": arrow(False),
    "stop.png": stop(),
    "radio-button_on.png": radio_on(),
    "options.png": options(),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, layers in ICONS.items():
        write_png(os.path.join(OUT, name), SIZE, SIZE, render(layers))
        print("wrote", name)


if __name__ == "__main__":
    main()
