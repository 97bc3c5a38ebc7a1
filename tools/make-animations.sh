#!/usr/bin/env bash
# Draws the scan window's animated pictures into assets/Graphics with ImageMagick.
# The files are committed; run this again only to change them. Frame counts and delays are
# checked by tests/controls/test_gif_decoder.cpp, so keep the two in step.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$here/assets/Graphics
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# loading.gif: 32 x 32 spinner, eight dots on a ring, the bright one goes round; 8 frames of 100 ms.
frames=()
for i in $(seq 0 7); do
  args=()
  for d in $(seq 0 7); do
    read -r x y < <(python3 -c "import math; a=math.radians($d*45-90); print(round(16+11*math.cos(a)), round(16+11*math.sin(a)))")
    age=$(( (i - d + 8) % 8 ))
    case $age in
      0) c='#1f5fbf' ;; 1) c='#4a82d4' ;; 2) c='#7ea6e2' ;; *) c='#c9d8f0' ;;
    esac
    args+=(-fill "$c" -draw "circle $x,$y $((x + 3)),$y")
  done
  convert -size 32x32 xc:none "${args[@]}" "$work/l$i.miff"
  frames+=("$work/l$i.miff")
done
convert -dispose Background -delay 10 -loop 0 "${frames[@]}" "$out/loading.gif"

# scan.gif: 48 x 48 magnifying glass sweeping over lines of text; 12 frames of 80 ms.
frames=()
for i in $(seq 0 11); do
  x=$(python3 -c "import math; print(round(22+10*math.sin($i*math.pi/6)))")
  convert -size 48x48 xc:none \
    -fill '#ffffff' -stroke '#7a8ea8' -draw 'rectangle 4,4 43,43' -stroke none \
    -fill '#9fb3cc' -draw 'rectangle 9,11 38,12' -draw 'rectangle 9,17 33,18' \
    -draw 'rectangle 9,23 36,24' -draw 'rectangle 9,29 30,30' -draw 'rectangle 9,35 35,36' \
    -fill '#d0e4ff80' -stroke '#2d4f7c' -strokewidth 2 -draw "circle $x,20 $((x + 7)),20" \
    -stroke '#2d4f7c' -strokewidth 3 -draw "line $((x + 5)),25 $((x + 11)),32" \
    "$work/s$i.miff"
  frames+=("$work/s$i.miff")
done
convert -dispose Background -delay 8 -loop 0 "${frames[@]}" "$out/scan.gif"

# CounterLoading.gif: 64 x 16, five blocks filling up one by one, then a pause; 6 frames,
# 150 ms each and 600 ms on the full row.
frames=()
for i in $(seq 0 5); do
  args=()
  for b in $(seq 0 4); do
    x=$((2 + b * 12))
    if [ "$b" -lt "$i" ]; then c='#2e8b3e'; else c='#d4e8d6'; fi
    args+=(-fill "$c" -draw "roundrectangle $x,3 $((x + 9)),12 2,2")
  done
  convert -size 64x16 xc:none "${args[@]}" "$work/c$i.miff"
  frames+=("$work/c$i.miff")
done
convert -dispose Background -delay 15 "${frames[@]:0:5}" -delay 60 "${frames[5]}" -loop 0 \
  "$out/CounterLoading.gif"

# ImageMagick adds its own application block (a gamma note) before every frame; it carries
# nothing a viewer needs, so it is dropped to keep the files plain.
python3 - "$out"/loading.gif "$out"/scan.gif "$out"/CounterLoading.gif <<'PY'
import sys

def sub_blocks_end(d, i):
    while d[i]:
        i += d[i] + 1
    return i + 1

for path in sys.argv[1:]:
    d = open(path, 'rb').read()
    flags = d[10]
    i = 13 + (3 * 2 ** ((flags & 7) + 1) if flags & 0x80 else 0)
    out = bytearray(d[:i])
    while i < len(d):
        b = d[i]
        if b == 0x3B:
            out += d[i:i + 1]
            break
        if b == 0x21:
            end = sub_blocks_end(d, i + 2)
            if not (d[i + 1] == 0xFF and d[i + 3:i + 14] == b'ImageMagick'):
                out += d[i:end]
            i = end
        elif b == 0x2C:
            lflags = d[i + 9]
            j = i + 10 + (3 * 2 ** ((lflags & 7) + 1) if lflags & 0x80 else 0) + 1
            end = sub_blocks_end(d, j)
            out += d[i:end]
            i = end
        else:
            raise SystemExit(f'{path}: unexpected block {b:#x} at {i}')
    open(path, 'wb').write(bytes(out))
PY

ls -l "$out"/loading.gif "$out"/scan.gif "$out"/CounterLoading.gif
