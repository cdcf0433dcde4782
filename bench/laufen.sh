#!/bin/bash
# Start-up and turn benchmarks of Zahlfuchs.
#
#   bench/laufen.sh [LAEUFE] [ZUEGE]      (defaults: 21 start-ups of each program, 200 turns)
#   ZF_VORHER=/pfad/zahlfuchs bench/laufen.sh ...   also starts that build of the game in turn
#                                                   with the others, for a before-and-after figure
#   ZF_BAU=/pfad/build bench/laufen.sh ...          measures in that build folder instead of build-bench/
#
# Installs what the benchmarks need beyond the game (Xvfb, xcb headers, pkg-config), builds into
# build-bench/ with -DZF_BENCH=ON, starts its own Xvfb and prints the medians against the targets:
#   start-up until the main window is mapped   within 1.15x of a bare Qt window with as many widgets
#                                              (the very first start; a later one, with the settings
#                                              an earlier start left, is shown beside it)
#   peak resident memory at that moment        within 1.1x of the bare window
#   one turn, OK pressed until the row shows   below 16 ms (median)
#   the analysis of a 15-guess six-digit game  within 30 ms (median of ten, command until painted)
#   the statistics window                      below 50 ms (likewise)
#   the hint (zf_tipp)                         worst case <= 5 ms (4 digits) / <= 50 ms (6 digits); its
#                                              quality against every 4-digit code and 1,000 6-digit ones;
#                                              the analysis before and after its faster scoring
# The programs start alternately (game, bare, game, bare ...), after one discarded warm-up
# start of each, every start with a fresh empty XDG_CONFIG_HOME. The CPU time of each start is
# shown beside the wall time: it tells the programs apart even when the machine is busy.
set -euo pipefail

cd "$(dirname "$0")/.."
WURZEL=$PWD
BAU=${ZF_BAU:-$WURZEL/build-bench}
LAEUFE=${1:-21}
ZUEGE=${2:-200}

PAKETE="xvfb libxcb1-dev pkg-config"
fehlt=""
for p in $PAKETE; do dpkg -s "$p" >/dev/null 2>&1 || fehlt="$fehlt $p"; done
if [ -n "$fehlt" ]; then
  SUDO=$([ "$(id -u)" = 0 ] || echo sudo)
  echo "Installiere:$fehlt"
  $SUDO apt-get update -q && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q $fehlt
fi

cmake -S . -B "$BAU" -G Ninja -DZF_BENCH=ON >/dev/null
cmake --build "$BAU" --target zahlfuchs zf_startuhr zf_kahl zf_zug zf_auswertung zf_tipp

TMP_NAME=zf_bench
. "$WURZEL/bench/anzeige.sh"

UHR=$BAU/bench/zf_startuhr
# What an earlier start leaves behind when it is closed: the key with its eight values.
mkdir -p "$TMP/vorrat/quellwerk"
printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' '[HKEY_CURRENT_USER\Software\quellwerk\Zahlfuchs]' \
  '"left"=dword:00000064' '"top"=dword:00000064' '"width"=dword:000001d9' '"height"=dword:00000288' \
  '"spiele"=dword:0000000f' '"ziffern"=dword:00000006' '"zeit"=dword:00000000' '"doppelt"=dword:00000001' '' \
  >"$TMP/vorrat/quellwerk/Zahlfuchs.reg"

messen() {  # messen NAME PROGRAMM [STARTUHR-OPTIONEN] -> appends "ms kb cpu gl erst" to $TMP/NAME
  local zeile
  zeile=$(cd "$BAU/spiel" && "$UHR" --titel Zahlfuchs "${@:3}" -- "$2" 2>>"$TMP/programme.log")
  echo "$zeile" |
    sed -n 's/^ms=\([0-9.]*\) kb=\([0-9]*\) cpu=\([0-9.]*\) erst=\([0-9.]*\) gl=\(.*\)$/\1 \2 \3 \5 \4/p' >>"$TMP/$1"
}

# Sizes: the program without its symbols, and everything an installation holds.
groesse_kib() { strip -o "$TMP/gestrippt" "$1" && echo $(($(stat -c %s "$TMP/gestrippt") / 1024)); }

echo "Last vorher: $(uptime)"
: >"$TMP/spiel"
: >"$TMP/kahl"
: >"$TMP/spaeter"
messen aufwaermen "$BAU/spiel/zahlfuchs"
messen aufwaermen "$BAU/bench/zf_kahl"
VORHER=${ZF_VORHER:-}
: >"$TMP/vorher"
[ -n "$VORHER" ] && messen aufwaermen "$VORHER"
for _ in $(seq "$LAEUFE"); do
  messen spiel "$BAU/spiel/zahlfuchs"
  messen kahl "$BAU/bench/zf_kahl"
  messen spaeter "$BAU/spiel/zahlfuchs" --einstellungen "$TMP/vorrat"
  if [ -n "$VORHER" ]; then messen vorher "$VORHER"; fi
done
(cd "$BAU/spiel" && "$UHR" --libs -- "$BAU/spiel/zahlfuchs" 2>/dev/null | sed -n 's/^libs=/GL-Objekte im Spiel (Lader, von libQt6Gui gelinkt): /p')

export XDG_CONFIG_HOME=$TMP/zug_einstellungen
mkdir -p "$XDG_CONFIG_HOME"
zug=$("$BAU/bench/zf_zug" "$ZUEGE" 2>>"$TMP/programme.log")
tipp=$("$BAU/bench/zf_tipp" 2>>"$TMP/programme.log")
auswertung=$("$BAU/bench/zf_auswertung" 10 2>>"$TMP/programme.log")
echo "Last nachher: $(uptime)"
programm_kib=$(groesse_kib "$BAU/spiel/zahlfuchs")
cmake --install "$BAU" --prefix "$TMP/installiert" --strip >/dev/null
installiert_kib=$(du -sk "$TMP/installiert" | cut -f1)

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
spalte() { awk -v s="$2" '{ print $s }' "$TMP/$1"; }

n_spiel=$(wc -l <"$TMP/spiel")
n_kahl=$(wc -l <"$TMP/kahl")
n_spaeter=$(wc -l <"$TMP/spaeter")
if [ "$n_spiel" -ne "$LAEUFE" ] || [ "$n_kahl" -ne "$LAEUFE" ] || [ "$n_spaeter" -ne "$LAEUFE" ]; then
  echo "Nicht jeder Start wurde gemessen (Spiel $n_spiel, kahl $n_kahl von $LAEUFE):"
  cat "$TMP/programme.log"
  exit 1
fi
echo "Start Spiel (ms): $(spalte spiel 1 | tr '\n' ' ')"
echo "Start kahl  (ms): $(spalte kahl 1 | tr '\n' ' ')"
echo "Start später (ms): $(spalte spaeter 1 | tr '\n' ' ')"
echo "RSS Spiel  (KiB): $(spalte spiel 2 | tr '\n' ' ')"
echo "RSS kahl   (KiB): $(spalte kahl 2 | tr '\n' ' ')"
echo "CPU Spiel   (ms): $(spalte spiel 3 | tr '\n' ' ')"
echo "CPU kahl    (ms): $(spalte kahl 3 | tr '\n' ' ')"
echo "Zug: $zug"
echo "$auswertung"
echo
echo "$tipp"

t_spiel=$(spalte spiel 1 | median)
t_kahl=$(spalte kahl 1 | median)
t_spaeter=$(spalte spaeter 1 | median)
m_spaeter=$(spalte spaeter 2 | median)
m_spiel=$(spalte spiel 2 | median)
m_kahl=$(spalte kahl 2 | median)
c_spiel=$(spalte spiel 3 | median)
c_kahl=$(spalte kahl 3 | median)
e_spiel=$(spalte spiel 5 | median)
gl=$(cat "$TMP/spiel" "$TMP/kahl" | awk '$4 != "-" { print $4 }' | sort -u | tr '\n' ' ')
z=$(echo "$zug" | sed -n 's/.*median_ms=\([0-9.]*\).*/\1/p')
wert() { echo "$auswertung" | sed -n "s/^$1 median_ms=\([0-9.]*\).*/\1/p"; }
ae=$(wert analyse_einfarbig)
az=$(wert analyse_zufaellig)
aeg=$(wert analyse_einfarbig_gefuellt)
azg=$(wert analyse_zufaellig_gefuellt)
st=$(wert statistik)

echo
echo "Programm ohne Symbole: $programm_kib KiB; Installation: $installiert_kib KiB (Ziel Programm <= 3072 KiB)"
echo
awk -v n="$LAEUFE" -v es="$e_spiel" -v ts="$t_spiel" -v tk="$t_kahl" -v tl="$t_spaeter" -v ml="$m_spaeter" -v ms="$m_spiel" -v mk="$m_kahl" -v cs="$c_spiel" -v ck="$c_kahl" -v z="$z" -v zn="$ZUEGE" -v gl="$gl" -v ae="$ae" -v az="$az" -v aeg="$aeg" -v azg="$azg" -v st="$st" '
function urteil(ok) { return ok ? "erreicht" : "VERFEHLT" }
BEGIN {
  printf "%-34s %10s %10s %8s %8s  %s\n", "Median", "Spiel", "kahl", "Faktor", "Ziel", "Urteil"
  printf "%-34s %10.1f %10.1f %8.2f %8s  %s\n", "Start bis Fenster (ms, " n " Läufe)", ts, tk, ts / tk, "<= 1.15", urteil(ts / tk <= 1.15)
  printf "%-34s %10.1f %10.1f %8.2f %8s  %s\n", "  späterer Start (ms)", tl, tk, tl / tk, "<= 1.15", urteil(tl / tk <= 1.15)
  printf "%-34s %10.1f %10.1f %8.2f %8s  %s\n", "Erste Pixel (ms, Splash)", es, tk, es / tk, "", "(zur Deutung)"
  printf "%-34s %10.1f %10.1f %8.2f %8s  %s\n", "CPU bis Fenster (ms, " n " Läufe)", cs, ck, cs / ck, "", "(zur Deutung)"
  printf "%-34s %10d %10d %8.2f %8s  %s\n", "Spitze RSS (KiB, " n " Läufe)", ms, mk, ms / mk, "<= 1.10", urteil(ms / mk <= 1.1)
  printf "%-34s %10d %10d %8.2f %8s  %s\n", "  späterer Start (KiB)", ml, mk, ml / mk, "<= 1.10", urteil(ml / mk <= 1.1)
  printf "%-34s %10.2f %10s %8s %8s  %s\n", "Zug bis Reihe gemalt (ms, " zn ")", z, "", "", "< 16", urteil(z != "" && z < 16)
  printf "%-34s %10.1f %10s %8s %8s  %s\n", "Analyse, schwacher Spieler (ms)", ae, "", "", "<= 30", urteil(ae != "" && ae <= 30)
  printf "%-34s %10.1f %10s %8s %8s  %s\n", "Analyse, zufällige Tipps (ms)", az, "", "", "<= 30", urteil(az != "" && az <= 30)
  printf "%-34s %10.1f %10s %8s %8s  %s\n", "  bis zum letzten Tipp (ms)", aeg, "", "", "", "(zur Deutung)"
  printf "%-34s %10.1f %10s %8s %8s  %s\n", "  zufällig, bis zum letzten Tipp", azg, "", "", "", "(zur Deutung)"
  printf "%-34s %10.1f %10s %8s %8s  %s\n", "Statistikfenster (ms)", st, "", "", "< 50", urteil(st != "" && st < 50)
  printf "%-34s %10s %10s %8s %8s  %s\n", "GL-Treiber geladen", (gl == "" ? "nein" : gl), "", "", "nein", urteil(gl == "")
}'

if [ -n "$VORHER" ]; then
  tv=$(spalte vorher 1 | median)
  mv=$(spalte vorher 2 | median)
  cv=$(spalte vorher 3 | median)
  ev=$(spalte vorher 5 | median)
  echo "Programm vorher ohne Symbole: $(groesse_kib "$VORHER") KiB"
  echo
  echo "Vorher: $VORHER"
  echo "Start vorher (ms): $(spalte vorher 1 | tr '\n' ' ')"
  echo "RSS vorher  (KiB): $(spalte vorher 2 | tr '\n' ' ')"
  awk -v es="$e_spiel" -v ev="$ev" -v ts="$t_spiel" -v tk="$t_kahl" -v tv="$tv" -v ms="$m_spiel" -v mk="$m_kahl" -v mv="$mv" -v cs="$c_spiel" -v ck="$c_kahl" -v cv="$cv" 'BEGIN {
    printf "%-34s %10s %10s %10s %8s %8s\n", "Median", "vorher", "jetzt", "kahl", "vorher/k", "jetzt/k"
    printf "%-34s %10.1f %10.1f %10.1f %8.2f %8.2f\n", "Erste Pixel (ms)", ev, es, tk, ev / tk, es / tk
    printf "%-34s %10.1f %10.1f %10.1f %8.2f %8.2f\n", "Start bis Fenster (ms)", tv, ts, tk, tv / tk, ts / tk
    printf "%-34s %10.1f %10.1f %10.1f %8.2f %8.2f\n", "CPU bis Fenster (ms)", cv, cs, ck, cv / ck, cs / ck
    printf "%-34s %10d %10d %10d %8.2f %8.2f\n", "Spitze RSS (KiB)", mv, ms, mk, mv / mk, ms / mk
  }'
fi
