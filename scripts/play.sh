#!/usr/bin/env bash
# Sets up, builds and starts the game in its window. Extra arguments go to
# tanglewit (--help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build build/plain -j "$(nproc 2>/dev/null || echo 4)" --target tanglewit
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "play: no display to open the window on (no DISPLAY or WAYLAND_DISPLAY);" >&2
  echo "      run it from a desktop session, or add --headless" >&2
  exit 1
fi
exec ./build/plain/app/tanglewit "$@"
