#!/usr/bin/env bash
# Runs one end-to-end test program in a fresh Wine prefix: a copy of a pristine prefix made once
# per build tree, seeded from a .reg fixture and used within one wineserver session, since Wine's
# boot step rewrites parts of the registry (RunOnce) whenever a new session of a prefix starts.
# Usage: run-e2e.sh BUILD_DIR TEST_EXE FIXTURE.reg [TEST_ARGS...]
set -euo pipefail
build=$(cd "$1" && pwd)
exe=$2
fixture=$3
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d;winealsa.drv=d"
export WINEARCH=win64
. "$(dirname "$0")/wine-env.sh"

template="$build/e2e-template"
if [ ! -f "$template/system.reg" ]; then
  (
    exec 9>"$build/e2e-template.lock"
    flock 9
    if [ ! -f "$template/system.reg" ]; then
      rm -rf "$template.tmp" && mkdir -p "$template.tmp"
      WINEPREFIX="$template.tmp" wine wineboot -i >/dev/null 2>&1 || true
      WINEPREFIX="$template.tmp" wineserver -w
      mv "$template.tmp" "$template"
    fi
  )
fi

fresh=$(mktemp -d "$build/e2e-prefix.XXXXXX")
cleanup() {
  WINEPREFIX="$fresh" wineserver -k >/dev/null 2>&1 || true
  rm -rf "$fresh"
}
trap cleanup EXIT
cp -a "$template/." "$fresh/"
suite_wine_fonts "$fresh"
export WINEPREFIX="$fresh"
# One session from the seed to the last check.
wineserver -p >/dev/null 2>&1 &
wine cmd /c exit >/dev/null 2>&1 || true
wine reg import "Z:${fixture//\//\\}" >/dev/null 2>&1
wine "$exe" "${@:4}" 2>&1
