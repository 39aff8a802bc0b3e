#!/usr/bin/env bash
# Sets up, builds and runs every test: once plain, once with AddressSanitizer
# and UndefinedBehaviorSanitizer (--plain: the plain build only). Prints the
# time of each phase; --help says more.
set -euo pipefail
cd "$(dirname "$0")/.."

plain_only=0
for arg in "$@"; do
  case "$arg" in
    -h|--help)
      cat <<'HELP'
usage: ./scripts/test.sh [--plain]

Installs what the build needs (once), then builds and runs every test twice:
a plain build (build/plain) and one with AddressSanitizer and
UndefinedBehaviorSanitizer (build/asan). Each test program runs in a few
shards; the count of test cases passed is printed for both builds. Every
benchmark of the plain build runs once, briefly. Then the fuzz targets
(clang, build/fuzz) run once over their corpora (scripts/fuzz.sh --replay).
Tests run headless (offscreen video, dummy audio); no display is needed. At
the end it prints each phase's time.

  --plain   the plain build and its tests only (much quicker)
  --help    this text
HELP
      exit 0 ;;
    --plain) plain_only=1 ;;
    *) echo "test: unknown option '$arg' (see --help)" >&2; exit 2 ;;
  esac
done

jobs=$(nproc 2>/dev/null || echo 4)
declare -a report=() cases=()

phase() {
  local name=$1; shift
  local start=$SECONDS
  echo "==> $name"
  "$@"
  report+=("$(printf '%-28s %4ds' "$name" $((SECONDS - start)))")
}

# The test cases that passed in a build's last ctest run, over all shards;
# both builds must show the same count.
cases_passed() {
  local n
  n=$(awk '/^\[  PASSED  \] [0-9]+ tests?\./ { n += $4 } END { print n + 0 }' "$1/Testing/Temporary/LastTest.log")
  echo "test cases passed in $1: $n"
  cases+=("$(printf '%-28s %5d' "$1" "$n")")
}

# Every benchmark once, briefly: one that no longer runs fails here.
run_benchmarks() {
  local src name
  for src in bench/*/*.cpp; do
    name=$(basename "$src" .cpp)
    echo "--- $name"
    case "$name" in
      bare_window) "build/plain/bench/$name" ;;  # a plain program, timed by hand with hyperfine
      *) "build/plain/bench/$name" --benchmark_min_time=0 ;;
    esac
  done
}

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1

phase "install dependencies" ./scripts/install-deps.sh

# Precompiled level-test headers speed up a clean build, but a compiler cache
# cannot serve them: on only without a compiler launcher.
pch=ON
[ -n "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && pch=OFF

phase "configure plain" cmake -S . -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DTANGLEWIT_BENCH=ON -DTANGLEWIT_WERROR=ON -DTANGLEWIT_PCH="$pch"
phase "build plain" cmake --build build/plain -j "$jobs"
phase "test plain" ctest --test-dir build/plain -j "$jobs" --output-on-failure --timeout 300
cases_passed build/plain
phase "benchmarks" run_benchmarks

if [ "$plain_only" -eq 0 ]; then
  phase "configure sanitizers" cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE= \
    -DCMAKE_CXX_FLAGS="-g1" -DTANGLEWIT_SANITIZE=ON -DTANGLEWIT_BENCH=OFF -DTANGLEWIT_WERROR=ON -DTANGLEWIT_PCH="$pch"
  phase "build sanitizers" cmake --build build/asan -j "$jobs"
  phase "test sanitizers" ctest --test-dir build/asan -j "$jobs" --output-on-failure --timeout 600
  cases_passed build/asan

  # The fuzz targets over their corpora once: a crash fixed stays fixed.
  phase "build fuzz targets" env FUZZ_JOBS="$jobs" ./scripts/fuzz.sh --build
  phase "fuzz corpora" env FUZZ_PARALLEL="$jobs" ./scripts/fuzz.sh --replay
fi

echo
echo "phase times:"
printf '  %s\n' "${report[@]}"
echo "test cases passed:"
printf '  %s\n' "${cases[@]}"
