#!/usr/bin/env python3
"""Draws the pictures of the language chooser and the About window, and the games' placeholders.

Writes assets/Lang/Flags/English.gif and German.gif (32 x 22, flat colours), assets/Graphics/
AboutBack.png (the About window's background) and AboutLogo.png (its logo, with alpha), and the
three placeholder files in assets/Games (no game ships: the game window says so).
Only the standard library. Run from anywhere: python3 tools/make_about_pictures.py
"""
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_icons as mi  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
FLAG_W, FLAG_H = 32, 22


def lzw(indices, min_code_size):
    """GIF LZW stream of the palette indices."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    table = {bytes([i]): i for i in range(clear)}
    next_code, size = end + 1, min_code_size + 1
    out, bits, nbits = bytearray(), 0, 0

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    emit(clear)
    word = b""
    for i in indices:
        w = word + bytes([i])
        if w in table:
            word = w
            continue
        emit(table[word])
        if next_code < 4096:
            table[w] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            table = {bytes([k]): k for k in range(clear)}
            next_code, size = end + 1, min_code_size + 1
        word = bytes([i])
    if word:
        emit(table[word])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def write_gif(path, width, height, pixels):
    """pixels: rows of (r, g, b); at most 256 colours."""
    palette = []
    indices = []
    for row in pixels:
        for c in row:
            if c not in palette:
                palette.append(c)
            indices.append(palette.index(c))
    depth = max(1, math.ceil(math.log2(max(2, len(palette)))))
    palette += [(0, 0, 0)] * ((1 << depth) - len(palette))
    data = lzw(indices, max(2, depth))
    blocks = b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255] for i in range(0, len(data), 255))
    gif = b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80 | ((depth - 1) << 4) | (depth - 1), 0, 0)
    gif += b"".join(bytes(c) for c in palette)
    gif += b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0)
    gif += bytes([max(2, depth)]) + blocks + b"\x00\x3b"
    with open(path, "wb") as f:
        f.write(gif)


def flag(colour_at):
    return [[colour_at(x, y) for x in range(FLAG_W)] for y in range(FLAG_H)]


def english(x, y):
    # A red cross on white, with a thin grey edge.
    if x in (0, FLAG_W - 1) or y in (0, FLAG_H - 1):
        return (150, 150, 150)
    if abs(x - (FLAG_W - 1) / 2) <= 2.5 or abs(y - (FLAG_H - 1) / 2) <= 2.5:
        return (200, 16, 46)
    return (255, 255, 255)


def german(x, y):
    if x in (0, FLAG_W - 1) or y in (0, FLAG_H - 1):
        return (150, 150, 150)
    band = (y - 1) * 3 // (FLAG_H - 2)
    return [(0, 0, 0), (221, 0, 0), (255, 206, 0)][band]


def about_back(width, height):
    """A deep blue band on top (the title's place), white below with a soft blue wash."""
    def colour(x, y):
        if y < 40:
            t = y / 40
            return (int(24 + 30 * t), int(58 + 40 * t), int(112 + 60 * t), 255)
        t = (y - 40) / (height - 40)
        return (int(255 - 22 * t), int(255 - 16 * t), int(255 - 7 * t), 255)
    line = lambda x, y: 40 <= y < 42  # noqa: E731
    return [(lambda x, y: True, colour), (line, mi.solid(68, 148, 244))]


def about_logo(size):
    """A shield with a tick in the upper three quarters: the labels below the logo's place stay clear."""
    c = size / 2
    h = size * 0.74
    shield = mi.polygon([(c, 6), (size - 18, 20), (size - 21, h * 0.62), (c, h - 5), (21, h * 0.62), (18, 20)])

    def gradient(x, y):
        t = y / size
        return (int(60 + 40 * t), int(130 - 60 * t), int(230 - 90 * t), 255)

    def check(x, y):
        # Two strokes of a tick mark.
        def seg(ax, ay, bx, by, w):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= w / 2
        m = h / 2
        return seg(c - 22, m + 2, c - 6, m + 17, 11) or seg(c - 6, m + 17, c + 24, m - 18, 11)

    edge = mi.polygon([(c, 2), (size - 13, 17), (size - 16, h * 0.64), (c, h), (16, h * 0.64), (13, 17)])
    return [(edge, mi.solid(255, 255, 255)), (shield, gradient), (check, mi.solid(170, 215, 66))]


def main():
    flags = os.path.join(ASSETS, "Lang", "Flags")
    os.makedirs(flags, exist_ok=True)
    write_gif(os.path.join(flags, "English.gif"), FLAG_W, FLAG_H, flag(english))
    write_gif(os.path.join(flags, "German.gif"), FLAG_W, FLAG_H, flag(german))
    graphics = os.path.join(ASSETS, "Graphics")
    w, h = 400, 300
    mi.write_png(os.path.join(graphics, "AboutBack.png"), w, h, mi.render(about_back(w, h), w, h, sub=1))
    mi.write_png(os.path.join(graphics, "AboutLogo.png"), 132, 132, mi.render(about_logo(132), 132, 132, sub=3))
    games = os.path.join(ASSETS, "Games")
    os.makedirs(games, exist_ok=True)
    for name in ("marblerun.swf", "starcatcher.swf", "mazewalk.swf"):
        with open(os.path.join(games, name), "wb") as f:
            f.write(b"Placeholder: this program ships no game.\r\n")
    print("wrote flags, About pictures and game placeholders")


if __name__ == "__main__":
    main()
