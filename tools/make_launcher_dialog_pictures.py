#!/usr/bin/env python3
"""Draws the start page's status pictures and the launcher dialogs' pictures into assets/Graphics:
the check and the cross (24 x 24), the tool picture beside each status row (24 x 24), the prompt's lock and the password dialog's key (16 x 16), and
the settings dialog's and the About box's backgrounds. Needs ImageMagick (convert).
Run from anywhere: python3 tools/make_launcher_dialog_pictures.py
"""
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "Graphics")


def run(*args):
    *steps, out = args
    subprocess.run(["convert", *steps, "-define", "png:exclude-chunks=date,time", out], check=True)


def disc(name, colour, mark):
    run("-size", "96x96", "xc:none", "-fill", colour, "-stroke", "#ffffff", "-strokewidth", "4",
        "-draw", "circle 48,48 48,4", "-stroke", "#ffffff", "-strokewidth", "12", "-fill", "none",
        "-draw", mark, "-resize", "24x24", os.path.join(OUT, name))


def tool(name, *draw):
    run("-size", "96x96", "xc:none", *draw, "-resize", "24x24", os.path.join(OUT, name))


def main():
    disc("status_check.png", "#2e9e2e", "polyline 26,50 42,66 70,32")
    disc("status_cross.png", "#f0501e", "line 32,32 64,64 line 64,32 32,64")
    # The status rows' tools: the registry's stacked blocks, a disk with a sweep, a gear, a shortcut.
    tool("tool_registry.png", "-stroke", "#12306a", "-strokewidth", "3",
         "-fill", "#3f7fd9", "-draw", "rectangle 8,52 44,88", "-fill", "#5aa0f0", "-draw", "rectangle 52,52 88,88",
         "-fill", "#7fc0ff", "-draw", "rectangle 30,10 66,46")
    tool("tool_disk.png", "-stroke", "#404040", "-strokewidth", "3", "-fill", "#b8c0cc",
         "-draw", "roundrectangle 6,40 90,84 8,8", "-fill", "#2e9e2e", "-draw", "circle 74,62 74,68",
         "-stroke", "#d9a400", "-strokewidth", "8", "-draw", "line 20,34 46,8", "-draw", "line 34,34 60,8",
         "-draw", "line 48,34 74,8")
    tool("tool_services.png", "-stroke", "#3d4a5c", "-strokewidth", "14", "-fill", "none",
         "-draw", "line 48,6 48,90 line 6,48 90,48 line 18,18 78,78 line 78,18 18,78",
         "-stroke", "#3d4a5c", "-strokewidth", "3", "-fill", "#7d8a9c", "-draw", "circle 48,48 48,16",
         "-fill", "#ffffff", "-draw", "circle 48,48 48,36")
    tool("tool_shortcuts.png", "-stroke", "#606060", "-strokewidth", "3", "-fill", "#ffffff",
         "-draw", "polygon 14,4 60,4 82,26 82,92 14,92", "-fill", "#ffffff", "-stroke", "#1c4f9c",
         "-draw", "rectangle 14,54 52,92", "-fill", "none", "-strokewidth", "7",
         "-draw", "path 'M 22,84 Q 24,66 42,64'", "-fill", "#1c4f9c", "-strokewidth", "1",
         "-draw", "polygon 38,54 50,64 38,74")
    run("-size", "64x64", "xc:none", "-fill", "none", "-stroke", "#606060", "-strokewidth", "7",
        "-draw", "arc 16,4 48,40 180,360", "-stroke", "none", "-fill", "#d9a400",
        "-draw", "roundrectangle 8,26 56,60 6,6", "-fill", "#5a4000", "-draw", "circle 32,42 32,48",
        "-resize", "16x16", os.path.join(OUT, "lock16.png"))
    run("-size", "64x64", "xc:none", "-fill", "none", "-stroke", "#d9a400", "-strokewidth", "8",
        "-draw", "circle 20,32 20,46", "-draw", "line 32,32 60,32", "-draw", "line 50,32 50,44",
        "-draw", "line 58,32 58,42", "-resize", "16x16", os.path.join(OUT, "key16.png"))
    # 9765 x 4755 and 5550 x 4125 twips at 96 dpi.
    run("-size", "651x317", "gradient:#1c4f9c-#0a1f45", "-fill", "#b5ee1e",
        "-draw", "rectangle 0,0 651,4", "-fill", "#ffffff", "-font", "DejaVu-Sans-Bold", "-pointsize", "18",
        "-annotate", "+40+60", "PC Velmora", "-fill", "#8fb3e8", "-font", "DejaVu-Sans", "-pointsize", "11",
        "-annotate", "+40+84", "Olvaren maintenance suite", os.path.join(OUT, "settings_back.png"))
    run("-size", "370x275", "gradient:#ffffff-#dbe8fa", "-fill", "#1c4f9c", "-draw", "rectangle 0,0 370,6",
        "-fill", "#1c4f9c", "-font", "DejaVu-Sans-Bold", "-pointsize", "16", "-annotate", "+40+40", "PC Velmora",
        os.path.join(OUT, "about_back.png"))


if __name__ == "__main__":
    main()
