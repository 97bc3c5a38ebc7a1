#!/usr/bin/env python3
"""Draws the launcher's pictures: its icon (launcher/hubrane.ico), and into assets/Graphics the
header and body backgrounds, the header buttons' icons, the column's small tool pictures, the
animated "lod.gif" and the links' cursor "link.cur".

Small pictures use the drawing helpers of make_icons.py; the backgrounds and the animation are
drawn with ImageMagick (convert). Run from anywhere: python3 tools/make_launcher_pictures.py
"""
import math
import os
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_icon  # noqa: E402
import make_icons as mi  # noqa: E402

ROOT = os.path.join(HERE, "..")
OUT = os.path.join(ROOT, "assets", "Graphics")

# The window's client area is 11895 x 8085 twips: 793 x 539 pixels at 96 dpi; the header is 70.
WIDTH, HEADER, BODY = 793, 70, 539 - 70
FRAME = (233, 13, 233 + 545, 13 + 417)  # the page frame at 3500, 1250 (8175 x 6255), body pixels


def run(*args):
    subprocess.run(["convert", *args], check=True)


def header():
    run("-size", f"{WIDTH}x{HEADER}", "gradient:#1c4f9c-#0f2f66",
        "-fill", "#ffffff", "-font", "DejaVu-Sans-Bold", "-pointsize", "20", "-annotate", "+16+30", "PC Velmora 2012",
        "-fill", "#b5ee1e", "-font", "DejaVu-Sans", "-pointsize", "11", "-annotate", "+17+52",
        "Olvaren maintenance suite",
        "-fill", "#b5ee1e", "-draw", f"rectangle 0,{HEADER - 3} {WIDTH},{HEADER}",
        os.path.join(OUT, "launcher_header.png"))


def body():
    x0, y0, x1, y1 = FRAME
    run("-size", f"{WIDTH}x{BODY}", "xc:#ffffff",
        "-fill", "#f2f5fa", "-draw", f"rectangle 0,0 228,{BODY}",
        "-fill", "none", "-stroke", "#dde3ec", "-draw", f"line 228,0 228,{BODY}",
        "-stroke", "#d0d8e4", "-draw", f"roundrectangle {x0 - 3},{y0 - 3} {x1 + 3},{y1 + 3} 6,6",
        os.path.join(OUT, "launcher_back.png"))


def lod_gif():
    # 113 x 49: a row of eight blocks that fill in turn; 8 frames of 120 ms.
    with tempfile.TemporaryDirectory() as work:
        frames = []
        for i in range(8):
            draw = []
            for k in range(8):
                colour = "#b5ee1e" if k <= i else "#e4ecd0"
                x = 6 + k * 13
                draw += ["-fill", colour, "-draw", f"roundrectangle {x},18 {x + 10},30 2,2"]
            path = os.path.join(work, f"f{i}.miff")
            run("-size", "113x49", "xc:#ffffff", *draw, path)
            frames.append(path)
        run("-dispose", "Background", "-delay", "12", "-loop", "0", *frames, os.path.join(OUT, "lod.gif"))


# ---- small pictures (24 x 24)

def badge(top, bottom, edge):
    return [(mi.circle(12, 12, 11.5), mi.solid(*edge)), (mi.circle(12, 12, 10.5), mi.vgrad(top, bottom))]


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


WHITE = mi.solid(255, 255, 255)


def gear_icon():
    def gear(x, y):
        d = math.hypot(x - 12, y - 12)
        a = math.atan2(y - 12, x - 12)
        return 3.2 < d <= (7.8 if math.cos(8 * a) < 0.2 else 10.5)
    return badge((120, 160, 220), (40, 80, 160), (20, 50, 110))[:1] + [(gear, mi.vgrad((230, 236, 245), (170, 185, 210)))]


def up_icon():
    return badge((120, 210, 110), (30, 140, 50), (30, 80, 40)) + [
        (mi.polygon([(12, 5), (19, 12), (14.5, 12), (14.5, 19), (9.5, 19), (9.5, 12), (5, 12)]), WHITE)]


def book_icon():
    return badge((110, 170, 240), (30, 80, 170), (20, 50, 110)) + [
        (rect(6.5, 7, 11.3, 17), WHITE), (rect(12.7, 7, 17.5, 17), WHITE),
        (rect(7.5, 9, 10.3, 9.8), mi.solid(90, 130, 200)), (rect(13.7, 9, 16.5, 9.8), mi.solid(90, 130, 200)),
        (rect(7.5, 11.5, 10.3, 12.3), mi.solid(90, 130, 200)), (rect(13.7, 11.5, 16.5, 12.3), mi.solid(90, 130, 200))]


def info_icon():
    return badge((110, 210, 210), (20, 130, 150), (10, 80, 90)) + [
        (mi.circle(12, 7.2, 1.7), WHITE), (rect(10.6, 10, 13.4, 18), WHITE)]


def tool_icon(top, bottom, edge, glyph):
    return badge(top, bottom, edge) + glyph


def bolt():
    return [(mi.polygon([(13.5, 4), (7, 13.5), (11.5, 13.5), (10, 20), (17, 10), (12.5, 10)]), WHITE)]


def magnifier():
    return [(mi.ring(10.5, 10.5, 5.5, 3.6), WHITE),
            (mi.polygon([(14, 15.5), (15.5, 14), (19.5, 18), (18, 19.5)]), WHITE)]


def broom():
    return [(mi.polygon([(6, 18), (10, 12), (14, 16), (8, 19)]), WHITE),
            (mi.polygon([(11, 12.5), (16.5, 5), (18, 6.2), (13, 14)]), WHITE)]


def sliders():
    return [(rect(6, 7, 18, 8.4), WHITE), (rect(6, 11.3, 18, 12.7), WHITE), (rect(6, 15.6, 18, 17), WHITE),
            (mi.circle(9, 7.7, 2.2), WHITE), (mi.circle(15, 12, 2.2), WHITE), (mi.circle(11, 16.3, 2.2), WHITE)]


def shield():
    return [(mi.polygon([(12, 4.5), (18, 7), (17, 14), (12, 19.5), (7, 14), (6, 7)]), WHITE)]


BLUE = ((110, 170, 240), (30, 80, 170), (20, 50, 110))
GREEN = ((120, 210, 110), (30, 140, 50), (30, 80, 40))
ORANGE = ((255, 190, 90), (225, 110, 20), (140, 60, 10))
TEAL = ((110, 210, 210), (20, 130, 150), (10, 80, 90))

PICTURES = {
    "package_games_sports.png": gear_icon(),
    "up.png": up_icon(),
    "help_book.png": book_icon(),
    "emblem-info.png": info_icon(),
    "turbo.png": tool_icon(*ORANGE, bolt()),
    "quick1.png": tool_icon(*BLUE, magnifier()),
    "quick2.png": tool_icon(*GREEN, broom()),
    "quick3.png": tool_icon(*TEAL, sliders()),
    "quick4.png": tool_icon(*ORANGE, shield()),
}


# ---- the program icon and the cursor

def hub_shade(u, v):
    """The launcher's icon: a teal tile with four white tool squares, one lime."""
    if not make_icon.inside_round_rect(u, v, 0.04, 0.04, 0.96, 0.96, 0.18):
        return (0, 0, 0, 0)
    r, g, b = 30 + (10 - 30) * v, 150 + (90 - 150) * v, 160 + (110 - 160) * v
    for i, (bx, by) in enumerate(((0.20, 0.20), (0.54, 0.20), (0.20, 0.54), (0.54, 0.54))):
        if make_icon.inside_round_rect(u, v, bx, by, bx + 0.26, by + 0.26, 0.05):
            r, g, b = (181, 238, 30) if i == 3 else (255, 255, 255)
    return (r, g, b, 255)


def write_icon(path):
    make_icon.shade = hub_shade
    make_icon.main(path)


def cursor_shade(x, y):
    """A pointing hand, black outline on white, the fingertip at (11, 1) of 32 x 32."""
    finger = make_icon.inside_round_rect(x, y, 9, 0, 14, 14, 2.5)
    palm = make_icon.inside_round_rect(x, y, 7, 10, 22, 24, 4)
    knuckles = any(make_icon.inside_round_rect(x, y, fx, 8, fx + 4.2, 16, 2) for fx in (13.8, 17.4))
    thumb = make_icon.inside_round_rect(x, y, 4, 12, 9, 19, 2.5)
    inner = (make_icon.inside_round_rect(x, y, 10, 1, 13, 14, 1.5) or
             make_icon.inside_round_rect(x, y, 8, 11, 21, 23, 3) or
             any(make_icon.inside_round_rect(x, y, fx + 1, 9, fx + 3.2, 15, 1) for fx in (13.8, 17.4)) or
             make_icon.inside_round_rect(x, y, 5, 13, 8.5, 18, 1.5))
    if inner:
        return (255, 255, 255, 255)
    if finger or palm or knuckles or thumb:
        return (0, 0, 0, 255)
    return (0, 0, 0, 0)


def write_cursor(path, hot_x=11, hot_y=1):
    size = 32
    rows = []
    for y in range(size - 1, -1, -1):  # bottom-up, as a DIB
        row = bytearray()
        for x in range(size):
            r, g, b, a = cursor_shade(x + 0.5, y + 0.5)
            row += bytes((b, g, r, a))
        rows.append(bytes(row))
    xor = b"".join(rows)
    and_mask = bytes(((size + 31) // 32) * 4 * size)
    image = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    image += xor + and_mask
    data = struct.pack("<HHH", 0, 2, 1)  # type 2: cursor
    data += struct.pack("<BBBBHHII", size, size, 0, 0, hot_x, hot_y, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(data + image)


def main():
    os.makedirs(OUT, exist_ok=True)
    header()
    body()
    lod_gif()
    for name, layers in PICTURES.items():
        mi.write_png(os.path.join(OUT, name), mi.SIZE, mi.SIZE, mi.render(layers))
    write_cursor(os.path.join(OUT, "link.cur"))
    write_icon(os.path.join(ROOT, "launcher", "hubrane.ico"))
    print("launcher pictures written")


if __name__ == "__main__":
    main()
