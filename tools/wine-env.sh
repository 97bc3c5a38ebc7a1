# Sourced: a Wine prefix of the build's own and an Xvfb display of our own.
# Sets WINEPREFIX, DISPLAY and a cleanup trap. Never uses the user's prefix.
suite_wine_env() {
  local build=$1
  export WINEPREFIX="$build/wineprefix"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d;winealsa.drv=d"
  export WINEARCH=win64
  local n=90
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  SUITE_XVFB_PID=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  trap suite_wine_cleanup EXIT
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the test Wine prefix in $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wine wineboot -i >/dev/null 2>&1 || true
    wineserver -w
  fi
  # A persistent server: otherwise each piped wine start waits for the last one's server.
  wineserver -p >/dev/null 2>&1 &
  wine cmd /c exit >/dev/null 2>&1 || true
}
suite_wine_cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "${SUITE_XVFB_PID:-}" ] && kill "$SUITE_XVFB_PID" 2>/dev/null || true
}
