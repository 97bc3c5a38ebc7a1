#!/usr/bin/env bash
# Runs every test of a built tree under Wine, on an Xvfb display of its own.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
build=$(cd "$build" && pwd)
. "$here/tools/wine-env.sh"
suite_wine_env "$build"
cd "$build"
ctest --output-on-failure -j "$(nproc)" ${CTEST_ARGS:-}
