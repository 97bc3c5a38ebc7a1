#!/usr/bin/env bash
# Installs, with apt, whatever the build and the tests need and this machine lacks.
set -euo pipefail
need=()
have() { command -v "$1" >/dev/null 2>&1; }
have x86_64-w64-mingw32-g++-posix || need+=(g++-mingw-w64-x86-64-posix)
have x86_64-w64-mingw32-windres   || need+=(binutils-mingw-w64-x86-64)
have wine      || need+=(wine)
[ -x /usr/lib/wine/wine64 ] || need+=(wine64)
have Xvfb      || need+=(xvfb)
have xauth     || need+=(xauth)
have cmake     || need+=(cmake)
have ninja     || need+=(ninja-build)
[ -f /usr/src/googletest/CMakeLists.txt ] || need+=(googletest)
# Wine's own fonts: Marlett for the caption buttons, Tahoma for the windows (see wine-env.sh).
[ -f /usr/share/wine/fonts/marlett.ttf ] || need+=(fonts-wine)
# chmcmd compiles the help files.
have chmcmd    || need+=(fp-utils)
# ImageMagick's import, for tools/gallery-shot.sh.
have import    || need+=(imagemagick)
[ ${#need[@]} -eq 0 ] && exit 0
echo "Installing: ${need[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
