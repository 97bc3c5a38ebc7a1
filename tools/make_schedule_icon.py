#!/usr/bin/env python3
"""Draws the schedule dialog's icon (a calendar page with a clock over its lower right corner)
with the drawing and .ico writing of make_icon.py.

Usage: tools/make_schedule_icon.py cleaner_shell/schedule.ico
"""
import math
import sys

import make_icon


def shade(u, v):
    """Colour (r, g, b, a) at unit coordinates u, v in [0, 1)."""
    colour = (0, 0, 0, 0)
    if make_icon.inside_round_rect(u, v, 0.06, 0.08, 0.86, 0.90, 0.10):
        colour = (250, 250, 252, 255)
        if v < 0.30:
            colour = (200, 50, 45, 255)  # the page's red top band
        elif 0.38 <= v <= 0.82 and 0.14 <= u <= 0.78:
            cell_u, cell_v = (u - 0.14) / 0.16, (v - 0.38) / 0.11
            if cell_u % 1 > 0.75 or cell_v % 1 > 0.70:
                colour = (250, 250, 252, 255)
            else:
                colour = (150, 175, 215, 255)
        if abs(u - 0.06) < 0.03 or abs(u - 0.86) < 0.03 or abs(v - 0.90) < 0.03:
            colour = (90, 90, 100, 255)
    # The clock: a blue ring, a white face and two hands.
    d = math.hypot(u - 0.70, v - 0.70)
    if d < 0.29:
        colour = (30, 90, 180, 255)
    if d < 0.23:
        colour = (255, 255, 255, 255)
        hands = min(make_icon.dist_to_segment(u, v, 0.70, 0.70, 0.70, 0.54),
                    make_icon.dist_to_segment(u, v, 0.70, 0.70, 0.82, 0.76))
        if hands < 0.03:
            colour = (20, 20, 30, 255)
    return colour


if __name__ == "__main__":
    make_icon.shade = shade
    make_icon.main(sys.argv[1] if len(sys.argv) > 1 else "cleaner_shell/schedule.ico")
