#!/usr/bin/env bash
# Configures and builds into the given build folder (default: build); stages build/dist.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/toolchain-mingw64.cmake" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" -- -k 0
