#!/usr/bin/env python3
"""Draws the registry cleaner's icon (a blue tile with three registry blocks and a green tick)
and writes it as a Windows .ico with 16, 32 and 48 pixel images (32-bit, alpha).

Usage: tools/make_icon.py cleaner_shell/clerovan.ico
"""
import math
import struct
import sys


def clamp(v):
    return max(0, min(255, int(round(v))))


def inside_round_rect(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def dist_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    qx, qy = ax + t * dx, ay + t * dy
    return math.hypot(px - qx, py - qy)


def shade(u, v):
    """Colour (r, g, b, a) at unit coordinates u, v in [0, 1)."""
    if not inside_round_rect(u, v, 0.04, 0.04, 0.96, 0.96, 0.18):
        return (0, 0, 0, 0)
    # Blue tile, lighter at the top.
    t = v
    r, g, b = 40 + (12 - 40) * t, 110 + (50 - 110) * t, 200 + (120 - 200) * t
    # Three registry blocks.
    for i, (bx, by) in enumerate(((0.18, 0.20), (0.18, 0.42), (0.18, 0.64))):
        if bx <= u <= bx + 0.42 and by <= v <= by + 0.15:
            edge = u < bx + 0.03 or v < by + 0.03
            r, g, b = (255, 255, 255) if edge else (220, 232, 250)
    # Green tick over the lower right.
    d = min(dist_to_segment(u, v, 0.50, 0.62, 0.64, 0.78), dist_to_segment(u, v, 0.64, 0.78, 0.86, 0.40))
    if d < 0.075:
        r, g, b = (255, 255, 255) if d > 0.05 else (120, 200, 50)
    return (r, g, b, 255)


def image(size, shade=shade):
    ss = 4  # supersampling for smooth edges
    rows = []
    for y in range(size - 1, -1, -1):  # bottom-up, as a DIB
        row = bytearray()
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(ss):
                for sx in range(ss):
                    c = shade((x + (sx + 0.5) / ss) / size, (y + (sy + 0.5) / ss) / size)
                    a = c[3] / 255.0
                    acc[0] += c[0] * a
                    acc[1] += c[1] * a
                    acc[2] += c[2] * a
                    acc[3] += a
            n = ss * ss
            alpha = acc[3] / n
            if alpha > 0:
                rr, gg, bb = acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3]
            else:
                rr = gg = bb = 0
            row += bytes((clamp(bb), clamp(gg), clamp(rr), clamp(alpha * 255)))
        rows.append(bytes(row))
    xor = b"".join(rows)
    mask_row = ((size + 31) // 32) * 4
    and_mask = bytes(mask_row * size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    return header + xor + and_mask


def main(out):
    sizes = (16, 32, 48)
    images = [image(s) for s in sizes]
    data = struct.pack("<HHH", 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for s, img in zip(sizes, images):
        data += struct.pack("<BBBBHHII", s % 256, s % 256, 0, 0, 1, 32, len(img), offset)
        offset += len(img)
    with open(out, "wb") as f:
        f.write(data + b"".join(images))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "cleaner_shell/clerovan.ico")
