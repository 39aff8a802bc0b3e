#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS (default 60) from its
# seed corpus, FUZZ_PARALLEL targets at a time (default 4). New inputs go to
# build/fuzz/corpus/TARGET, crashes to build/fuzz/artifacts/TARGET.
#   scripts/fuzz.sh [SECONDS]    fuzz every target
#   scripts/fuzz.sh --replay     run every target once over its corpus (CI)
#   scripts/fuzz.sh --build      only build them
# TARGETS="scene settings" limits the run to those targets.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=fuzz
seconds=60
case "${1:-}" in
  --replay) mode=replay ;;
  --build) mode=build ;;
  "") ;;
  *[!0-9]* | 0) echo "usage: $0 [SECONDS | --replay]" >&2; exit 2 ;;
  *) seconds=$1 ;;
esac
jobs=${FUZZ_JOBS:-4}
parallel=${FUZZ_PARALLEL:-4}
build=build/fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE= \
  -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" -DTANGLEWIT_FUZZ=ON -DTANGLEWIT_TESTS=OFF -DTANGLEWIT_BENCH=OFF \
  -DTANGLEWIT_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_targets
[ "$mode" = build ] && exit 0

if [ -n "${TARGETS:-}" ]; then
  read -r -a targets <<<"$TARGETS"
else
  targets=()
  for d in tests/fuzz/*/corpus; do targets+=("$(basename "$(dirname "$d")")"); done
fi

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
logs=$build/logs
mkdir -p "$logs"

# One target: its own log, its exit status in the log's last line.
run_one() {
  local t=$1 exe=$build/tests/fuzz/fuzz_$1 seeds=tests/fuzz/$1/corpus
  local dict=() log=$logs/$1.log
  [ -f "tests/fuzz/$t/$t.dict" ] && dict=(-dict="tests/fuzz/$t/$t.dict")
  if [ "$mode" = replay ]; then
    "$exe" -timeout=10 "$seeds"/* >"$log" 2>&1 && echo "exit 0" >>"$log" || echo "exit $?" >>"$log"
  else
    mkdir -p "$build/corpus/$t" "$build/artifacts/$t"
    "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "${dict[@]}" \
      -artifact_prefix="$build/artifacts/$t/" "$build/corpus/$t" "$seeds" >"$log" 2>&1 \
      && echo "exit 0" >>"$log" || echo "exit $?" >>"$log"
  fi
}

running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

failed=0
echo
printf '%-16s %12s  %s\n' target executions result
for t in "${targets[@]}"; do
  log=$logs/$t.log
  status=$(tail -n 1 "$log")
  if [ "$mode" = replay ]; then
    runs=$(grep -c '^Executed ' "$log" || true)
  else
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  fi
  if [ "$status" = "exit 0" ]; then
    result=ok
  else
    result="FAILED ($status; see $log)"
    failed=1
  fi
  printf '%-16s %12s  %s\n' "$t" "${runs:-?}" "$result"
done
if [ "$failed" -ne 0 ]; then
  for t in "${targets[@]}"; do
    [ "$(tail -n 1 "$logs/$t.log")" = "exit 0" ] && continue
    echo; echo "==> $t"; grep -E -A40 'ERROR:|runtime error|broken promise|deadly signal|Test unit written' "$logs/$t.log" | head -80
  done
fi
exit "$failed"
