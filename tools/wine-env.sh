# Sourced: a Wine prefix of the build's own and an Xvfb display of our own.
# Sets WINEPREFIX, DISPLAY and a cleanup trap. Never uses the user's prefix.
# Usage: suite_wine_env BUILD [PREFIX]  (PREFIX defaults to BUILD/wineprefix)
suite_wine_env() {
  local build=$1
  export WINEPREFIX="${2:-$build/wineprefix}"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d;winealsa.drv=d"
  export WINEARCH=win64
  # Xvfb picks a free display itself, so parallel runs never share one.
  local fdfile
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  SUITE_XVFB_PID=$!
  for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
  export DISPLAY=":$(tr -d '[:space:]' <"$fdfile")"
  rm -f "$fdfile"
  trap suite_wine_cleanup EXIT
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the test Wine prefix in $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wine wineboot -i >/dev/null 2>&1 || true
    wineserver -w
  fi
  suite_wine_fonts "$WINEPREFIX"
  # A persistent server: otherwise each piped wine start waits for the last one's server.
  wineserver -p >/dev/null 2>&1 &
  wine cmd /c exit >/dev/null 2>&1 || true
}
# Wine's own fonts (Debian's fonts-wine) into the prefix's Fonts folder, where they are missing.
# Debian's Wine reads fonts only from there and from the host's font folders, never from
# /usr/share/wine/fonts: without this, caption buttons print the letters of their Marlett glyphs
# and Tahoma falls back to whatever the host has.
suite_wine_fonts() {
  local fonts="$1/drive_c/windows/Fonts"
  [ -d /usr/share/wine/fonts ] && [ -d "$fonts" ] || return 0
  cp -n /usr/share/wine/fonts/* "$fonts/" 2>/dev/null || true
}
suite_wine_cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "${SUITE_XVFB_PID:-}" ] && kill "$SUITE_XVFB_PID" 2>/dev/null || true
}
