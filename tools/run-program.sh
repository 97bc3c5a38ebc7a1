#!/usr/bin/env bash
# Starts a program of the suite from the staged program folder, in the user's own Wine prefix:
# the registry cleaner, or the one PROGRAM names (PROGRAM=Hubrane: the launcher).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${PROGRAM:-Clerovan}
case $program in
  Clerovan | Hubrane | Pimsel) ;;
  *) echo "PROGRAM must be Clerovan, Hubrane or Pimsel, not '$program'."; exit 1 ;;
esac
exe="$here/build/dist/$program.exe"
if [ ! -f "$exe" ]; then
  echo "Nothing runnable is built yet: build/dist/$program.exe does not exist."
  exit 0
fi
export WINEDEBUG=${WINEDEBUG:--all}
if [ -z "${DISPLAY:-}" ]; then
  echo "No DISPLAY: starting Xvfb :77 for the program."
  Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  export DISPLAY=:77
  sleep 1
fi
# Wine's own fonts, where the prefix lacks them (see wine-env.sh); a new prefix is made first,
# as Wine would make it at the program's start.
. "$here/tools/wine-env.sh"
prefix=${WINEPREFIX:-$HOME/.wine}
[ -d "$prefix/drive_c/windows/Fonts" ] || { wine wineboot -i >/dev/null 2>&1 || true; }
suite_wine_fonts "$prefix"
cd "$here/build/dist"
exec wine "./$program.exe" "$@"
