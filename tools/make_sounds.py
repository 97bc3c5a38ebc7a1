#!/usr/bin/env python3
"""Writes the suite's short sound effects into assets/Sounds/ (deterministic output).

Run from anywhere: python3 tools/make_sounds.py
"""
import math
import os
import struct
import wave

RATE = 11025
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sounds")


def note(freq, seconds, volume=0.45, freq_end=None, harmonics=(1.0, 0.3, 0.1)):
    """A soft tone with a quick attack and an exponential fade; freq_end makes it glide."""
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if freq_end is None else freq + (freq_end - freq) * i / n
        phase += 2 * math.pi * f / RATE
        attack = min(1.0, t / 0.006)
        fade = math.exp(-4.0 * i / n) * (1.0 - i / n) ** 0.5
        s = sum(a * math.sin(phase * (k + 1)) for k, a in enumerate(harmonics)) / sum(harmonics)
        out.append(volume * attack * fade * s)
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def write(name, samples):
    path = os.path.join(OUT, name)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))
    print(f"{name}: {os.path.getsize(path)} bytes")


def main():
    os.makedirs(OUT, exist_ok=True)
    # C major pitches
    C5, E5, G5, C6, A4, F4, D5 = 523.25, 659.25, 783.99, 1046.5, 440.0, 349.23, 587.33
    write("FormLoad.wav", note(C5, 0.12) + note(G5, 0.22))
    write("Click.wav", note(1800.0, 0.035, volume=0.35, harmonics=(1.0, 0.2)))
    write("Err.wav", note(A4, 0.14, harmonics=(1.0, 0.5, 0.3)) + note(F4, 0.22, harmonics=(1.0, 0.5, 0.3)))
    write("ByeBye.wav", note(G5, 0.14) + note(E5, 0.14) + note(C5, 0.24))
    write("Eagle.wav", note(1400.0, 0.28, volume=0.35, freq_end=2300.0, harmonics=(1.0, 0.15)))
    write("MC.wav", note(D5, 0.09) + note(D5, 0.16))
    write("Cross.wav", note(900.0, 0.18, volume=0.35, freq_end=500.0, harmonics=(1.0, 0.25)))
    write("ScanDone.wav", note(C5, 0.1) + note(E5, 0.1) + note(G5, 0.1) + note(C6, 0.3) + silence(0.02))


if __name__ == "__main__":
    main()
