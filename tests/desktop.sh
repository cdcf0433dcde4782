#!/bin/sh
# A real desktop for the suites that need a window manager: Xvfb and openbox, started once
# before those suites and stopped after them (CTest fixture "desktop", see tests/CMakeLists.txt).
#
#   desktop.sh start ORDNER [BxHxT]   starts both, on a screen of that size (1280x1024x24 unless
#                                     given); writes the display (":N") to ORDNER/anzeige
#   desktop.sh stop ORDNER            stops both
#
# tests/lauf.sh reads ORDNER/anzeige when ZF_DESKTOP names ORDNER, so a suite only sets that and
# asks for the fixture.
set -u
befehl=$1
ordner=$2
bildschirm=${3:-1280x1024x24}

stoppen() {
  pids=""
  for f in "$ordner/openbox.pid" "$ordner/xvfb.pid"; do
    [ -s "$f" ] && pids="$pids $(cat "$f")"
    rm -f "$f"
  done
  [ -n "$pids" ] && kill $pids 2>/dev/null
  # Gone within five seconds, or forced.
  for pid in $pids; do
    i=0
    while kill -0 "$pid" 2>/dev/null && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
    kill -9 "$pid" 2>/dev/null
  done
  rm -f "$ordner/anzeige"
}

case "$befehl" in
start)
  mkdir -p "$ordner"
  stoppen
  mkdir -p "$ordner/heim"
  # A display number of its own: several test runs may share the machine, and a lock file in /tmp
  # may be gone while its server still runs, so a number that fails is followed by the next.
  # Output goes to files: CTest waits for every holder of its pipe, daemons included.
  nummer=$((100 + $$ % 400))
  versuche=0
  while :; do
    if [ ! -e "/tmp/.X$nummer-lock" ] && [ ! -e "/tmp/.X11-unix/X$nummer" ]; then
      Xvfb ":$nummer" -noreset -nolisten tcp -screen 0 "$bildschirm" >"$ordner/xvfb.log" 2>&1 </dev/null &
      echo $! >"$ordner/xvfb.pid"
      i=0
      while [ $i -lt 50 ] && kill -0 "$(cat "$ordner/xvfb.pid")" 2>/dev/null; do
        DISPLAY=":$nummer" xprop -root >/dev/null 2>&1 && break
        sleep 0.1
        i=$((i + 1))
      done
      if kill -0 "$(cat "$ordner/xvfb.pid")" 2>/dev/null && DISPLAY=":$nummer" xprop -root >/dev/null 2>&1; then break; fi
      kill "$(cat "$ordner/xvfb.pid")" 2>/dev/null
      rm -f "$ordner/xvfb.pid"
    fi
    versuche=$((versuche + 1))
    if [ $versuche -ge 20 ]; then
      echo "Xvfb startet nicht:"
      cat "$ordner/xvfb.log" 2>/dev/null
      stoppen
      exit 1
    fi
    nummer=$((nummer + 1))
  done
  anzeige=:$nummer
  HOME="$ordner/heim" DISPLAY=$anzeige openbox --sm-disable >"$ordner/openbox.log" 2>&1 </dev/null &
  echo $! >"$ordner/openbox.pid"
  # Ready once openbox has claimed the screen.
  i=0
  while [ $i -lt 100 ]; do
    DISPLAY=$anzeige xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
    i=$((i + 1))
  done
  if [ $i -ge 100 ]; then
    echo "openbox startet nicht:"
    cat "$ordner/openbox.log"
    stoppen
    exit 1
  fi
  echo "$anzeige" >"$ordner/anzeige"
  echo "Desktop auf $anzeige"
  ;;
stop)
  stoppen
  ;;
*)
  echo "Aufruf: $0 start|stop ORDNER [BxHxT]" >&2
  exit 2
  ;;
esac
