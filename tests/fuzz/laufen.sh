#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for the given seconds each, on a working copy of
# its corpus. A crashing input is written into the build tree (<build>/absturz/<name>-...), never
# into the sources: once its fault is mended, copy it into tests/fuzz/korpus/<name>/, so that the
# replay in every test run keeps it. Prints the executions per target.
set -uo pipefail
bau=$1
sekunden=$2
quelle=$(cd "$(dirname "$0")" && pwd)
arbeit="$bau/korpus-arbeit"
absturz="$(cd "$bau" && pwd)/absturz"
mkdir -p "$absturz"
# Leaks of the platform's own libraries at exit are suppressed, each with its reason; ours fail.
export LSAN_OPTIONS="suppressions=$quelle/../asan/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
fehler=0
printf '%-16s %12s %8s  %s\n' Ziel Ausführungen Sekunden Ergebnis
for programm in "$bau"/tests/fuzz/fuzz_*; do
  [ -f "$programm" ] && [ -x "$programm" ] || continue
  name=${programm##*/fuzz_}
  mkdir -p "$arbeit/$name"
  log="$bau/fuzz_$name.log"
  # The help pages seed the page target where they stand.
  saat=()
  [ "$name" = hilfeseite ] && saat=("$quelle/../../res/hilfe")
  "$programm" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$absturz/$name-" "$arbeit/$name" "$quelle/korpus/$name" "${saat[@]}" >"$log" 2>&1
  rc=$?
  laeufe=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  zeit=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
  if [ $rc -eq 0 ]; then ergebnis=ok; else ergebnis="FEHLER (siehe $log)"; fehler=1; fi
  printf '%-16s %12s %8s  %s\n' "$name" "${laeufe:-?}" "${zeit:-?}" "$ergebnis"
done
exit $fehler
