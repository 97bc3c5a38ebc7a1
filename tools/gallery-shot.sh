#!/usr/bin/env bash
# Shows the styled-button gallery on an Xvfb display of its own and saves a screenshot.
# Usage: tools/gallery-shot.sh [out.png]   (after a build; default build/gallery.png)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
out=$(realpath -m "${1:-$build/gallery.png}")
. "$here/tools/wine-env.sh"
suite_wine_env "$build"
log=$(mktemp)
SUITE_GALLERY_HOLD_MS=6000 wine "$build/tests/controls_gallery.exe" >"$log" 2>&1 &
pid=$!
sleep 4
import -window root -crop 780x620+0+0 "$out"
wait "$pid" || { cat "$log"; rm -f "$log"; exit 1; }
rm -f "$log"
echo "saved $out"
