#!/usr/bin/env bash
# Builds and runs the scan and restore benchmarks in a fresh Wine prefix of its own (build/bench-wineprefix),
# which it creates anew on every run: the benchmark seeds a large tree into its registry.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
"$here/tools/build.sh" "$build"
# A build folder configured before bench/ existed learns about it here.
[ -d "$build/bench" ] || cmake -S "$here" -B "$build" >/dev/null
"$here/tools/build.sh" "$build"
build=$(cd "$build" && pwd)
. "$here/tools/wine-env.sh"
rm -rf "$build/bench-wineprefix"
suite_wine_env "$build" "$build/bench-wineprefix"
wine "$build/bench/scan_bench.exe"
wine "$build/bench/restore_bench.exe"
