#!/bin/bash
# Start-up of Zahlfuchs with a large settings store against a start with a normal one.
#
#   bench/ablage.sh [LAEUFE]                 (default: 11 start-ups with each store)
#   ZF_VORHER=/pfad/zahlfuchs bench/ablage.sh ...   also measures that build of the game
#
# Three stores, each with the key and its eight values as a closed game leaves them:
#   normal         nothing else
#   fortgesetzt    1 MiB all told: a foreign value of hex bytes continued over 13,000 lines
#   leerzeilen     1 MiB all told: empty lines behind the key
# Target: a start with the 1 MiB store of continued lines, until the main window is mapped, within
# 1.2x of a start with the normal store (medians of wall time; the CPU time is shown beside it).
# Builds into build-bench/ like bench/laufen.sh and starts its own Xvfb. A start that has not
# mapped its window after --frist seconds counts as that long.
set -euo pipefail

cd "$(dirname "$0")/.."
WURZEL=$PWD
BAU=$WURZEL/build-bench
LAEUFE=${1:-11}
FRIST=${ZF_FRIST:-120}

for p in xvfb libxcb1-dev pkg-config; do
  dpkg -s "$p" >/dev/null 2>&1 || { echo "Es fehlt $p: bitte zuerst make bench oder make deps"; exit 1; }
done
cmake -S . -B "$BAU" -G Ninja -DZF_BENCH=ON >/dev/null
cmake --build "$BAU" --target zahlfuchs zf_startuhr >/dev/null

TMP_NAME=zf_ablage
. "$WURZEL/bench/anzeige.sh"

python3 - "$TMP" <<'PY'
import os, sys
tmp = sys.argv[1]
kopf = ('Windows Registry Editor Version 5.00\r\n\r\n'
        '[HKEY_CURRENT_USER\\Software\\quellwerk\\Zahlfuchs]\r\n'
        '"left"=dword:00000064\r\n"top"=dword:00000064\r\n"width"=dword:000001d9\r\n"height"=dword:00000288\r\n'
        '"spiele"=dword:0000000f\r\n"ziffern"=dword:00000006\r\n"zeit"=dword:00000000\r\n"doppelt"=dword:00000001\r\n'
        '\r\n').encode()
grenze = 1024 * 1024
def ablegen(name, inhalt):
    assert len(inhalt) <= grenze, (name, len(inhalt))
    os.makedirs(f'{tmp}/{name}/quellwerk')
    with open(f'{tmp}/{name}/quellwerk/Zahlfuchs.reg', 'wb') as f:
        f.write(inhalt)
ablegen('normal', kopf)
# As the registry editor exports a long binary value: 25 bytes a line, each line continued.
fremd = b'[HKEY_CURRENT_USER\\Software\\Fremd]\r\n"gross"=hex:00,'
zeile = b'  ' + b'00,' * 25 + b'\\\r\n'
rest = grenze - len(kopf) - len(fremd) - len(b'\\\r\n') - len(b'  00\r\n')
fortgesetzt = kopf + fremd + b'\\\r\n' + zeile * (rest // len(zeile)) + b'  00\r\n'
ablegen('fortgesetzt', fortgesetzt)
ablegen('leerzeilen', kopf + b'\n' * (grenze - len(kopf)))
fortsetzungen = fortgesetzt.count(b'\\\r\n')
print(f'Ablagen: normal {len(kopf)} B, fortgesetzt {len(fortgesetzt)} B '
      f'({fortsetzungen} fortgesetzte Zeilen), leerzeilen {grenze} B')
PY

UHR=$BAU/bench/zf_startuhr
messen() {  # messen NAME PROGRAMM ABLAGE -> appends "ms cpu" to $TMP/NAME
  local zeile
  zeile=$(cd "$BAU/spiel" && "$UHR" --titel Zahlfuchs --frist "$FRIST" --einstellungen "$TMP/$3" -- "$2" 2>>"$TMP/programme.log" || true)
  local ms cpu
  ms=$(echo "$zeile" | sed -n 's/^ms=\([0-9.]*\) .* cpu=\([0-9.]*\) .*$/\1/p')
  cpu=$(echo "$zeile" | sed -n 's/^ms=\([0-9.]*\) .* cpu=\([0-9.]*\) .*$/\2/p')
  [ -n "$ms" ] || { ms=$((FRIST * 1000)); cpu=nan; }
  echo "$ms $cpu" >>"$TMP/$1"
}

PROGRAMME=("jetzt:$BAU/spiel/zahlfuchs")
[ -n "${ZF_VORHER:-}" ] && PROGRAMME+=("vorher:$ZF_VORHER")
echo "Last vorher: $(uptime)"
for eintrag in "${PROGRAMME[@]}"; do
  name=${eintrag%%:*}
  programm=${eintrag#*:}
  for ablage in normal fortgesetzt leerzeilen; do : >"$TMP/${name}_$ablage"; done
  messen aufwaermen "$programm" normal
  for _ in $(seq "$LAEUFE"); do
    for ablage in normal fortgesetzt leerzeilen; do messen "${name}_$ablage" "$programm" "$ablage"; done
  done
done
echo "Last nachher: $(uptime)"

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
spalte() { awk -v s="$2" '{ print $s }' "$TMP/$1"; }

printf '\n%-8s %-12s %12s %12s %8s %8s  %s\n' "Programm" "Ablage" "Start (ms)" "CPU (ms)" "Faktor" "Ziel" "Urteil"
for eintrag in "${PROGRAMME[@]}"; do
  name=${eintrag%%:*}
  normal=$(spalte "${name}_normal" 1 | median)
  for ablage in normal fortgesetzt leerzeilen; do
    t=$(spalte "${name}_$ablage" 1 | median)
    c=$(spalte "${name}_$ablage" 2 | median)
    awk -v n="$name" -v a="$ablage" -v t="$t" -v c="$c" -v b="$normal" 'BEGIN {
      f = t / b; ziel = (a == "fortgesetzt") ? "<= 1.20" : ""
      urteil = (a == "fortgesetzt") ? (f <= 1.2 ? "erreicht" : "VERFEHLT") : ""
      printf "%-8s %-12s %12.1f %12s %8.2f %8s  %s\n", n, a, t, c, f, ziel, urteil }'
  done
  echo "  einzeln ($name): $(for a in normal fortgesetzt leerzeilen; do echo -n "$a: $(spalte "${name}_$a" 1 | tr '\n' ' ')  "; done)"
done
