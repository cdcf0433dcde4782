#!/bin/bash
# How long the game takes to end after the player closed it (zf_schliessuhr), on Xvfb with
# openbox as the desktop suites have them.
#
#   bench/schliessen.sh [RUNDEN]                  (default: 10 rounds, median of ten)
#   ZF_VORHER=/pfad/zahlfuchs bench/schliessen.sh  that build in turn with this one
#   ZF_LAST=2 bench/schliessen.sh                 with two busy loops beside it, as on a busy machine
#   ZF_PLATTE=1 bench/schliessen.sh               with a writer beside it that keeps the disk of the
#                                                 settings busy (64 MB, flushed, over and over)
set -euo pipefail

cd "$(dirname "$0")/.."
WURZEL=$PWD
BAU=$WURZEL/build-bench
RUNDEN=${1:-10}

cmake -S . -B "$BAU" -G Ninja -DZF_BENCH=ON >/dev/null
cmake --build "$BAU" --target zahlfuchs zf_schliessuhr

TMP=$(mktemp -d /tmp/zf_schliessen.XXXXXX)
LAST_PIDS=""
aufraeumen() {
  [ -n "$LAST_PIDS" ] && kill $LAST_PIDS 2>/dev/null
  sh "$WURZEL/tests/desktop.sh" stop "$TMP/desktop" >/dev/null 2>&1 || true
  rm -rf "$TMP"
}
trap aufraeumen EXIT

mkdir -p "$TMP/desktop"
mkdir -m 700 "$TMP/laufzeit"
export XDG_RUNTIME_DIR=$TMP/laufzeit
sh "$WURZEL/tests/desktop.sh" start "$TMP/desktop"
export DISPLAY=$(cat "$TMP/desktop/anzeige")
export QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none
unset QT_SCALE_FACTOR QT_AUTO_SCREEN_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI WAYLAND_DISPLAY

for _ in $(seq "${ZF_LAST:-0}"); do
  (while :; do :; done) &
  LAST_PIDS="$LAST_PIDS $!"
done

if [ -n "${ZF_PLATTE:-}" ]; then
  (while :; do dd if=/dev/zero of="$TMP/platte" bs=1M count=64 conv=fdatasync status=none; done) &
  LAST_PIDS="$LAST_PIDS $!"
fi

echo "Last: $(uptime)"
# The game starts in its folder, beside its help file.
cd "$BAU/spiel"
# The settings go to a folder on the same disk as the writer's file.
export TMPDIR=$TMP
"$BAU/bench/zf_schliessuhr" "$RUNDEN" "$BAU/spiel/zahlfuchs" ${ZF_VORHER:+"$ZF_VORHER"}
