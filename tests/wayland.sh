#!/bin/sh
# A Wayland desktop for tst_wayland: weston on its headless backend, started once before the
# suite and stopped after it (CTest fixture "wayland", see tests/CMakeLists.txt).
#
#   wayland.sh start ORDNER    starts weston; writes the path of its socket to ORDNER/anzeige
#   wayland.sh stop ORDNER     stops it
#
# tests/lauf.sh sets WAYLAND_DISPLAY from ORDNER/anzeige when ZF_WAYLAND names ORDNER.
set -u
befehl=$1
ordner=$2

stoppen() {
  if [ -s "$ordner/weston.pid" ]; then
    pid=$(cat "$ordner/weston.pid")
    kill "$pid" 2>/dev/null
    i=0
    while kill -0 "$pid" 2>/dev/null && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
    kill -9 "$pid" 2>/dev/null
  fi
  rm -f "$ordner/weston.pid" "$ordner/anzeige"
}

case "$befehl" in
start)
  mkdir -p "$ordner"
  stoppen
  # The socket lives in a runtime folder of the fixture's own; clients reach it by its full path.
  rm -rf "$ordner/run"
  mkdir -p "$ordner/run"
  chmod 700 "$ordner/run"
  # Output goes to a file: CTest waits for every holder of its pipe, daemons included.
  XDG_RUNTIME_DIR="$ordner/run" weston --backend=headless-backend.so --no-config --idle-time=0 \
    --socket=zahlfuchs >"$ordner/weston.log" 2>&1 </dev/null &
  echo $! >"$ordner/weston.pid"
  i=0
  while [ $i -lt 100 ] && [ ! -S "$ordner/run/zahlfuchs" ]; do
    kill -0 "$(cat "$ordner/weston.pid")" 2>/dev/null || break
    sleep 0.1
    i=$((i + 1))
  done
  if [ ! -S "$ordner/run/zahlfuchs" ]; then
    echo "weston startet nicht:"
    cat "$ordner/weston.log"
    stoppen
    exit 1
  fi
  echo "$ordner/run/zahlfuchs" >"$ordner/anzeige"
  echo "Wayland auf $ordner/run/zahlfuchs"
  ;;
stop)
  stoppen
  ;;
*)
  echo "Aufruf: $0 start|stop ORDNER" >&2
  exit 2
  ;;
esac
