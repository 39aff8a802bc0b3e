#!/usr/bin/env bash
# Sets up, builds and starts the game in its window. Extra arguments go to
# tanglewit (--help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ " $* " == *" --help "* || " $* " == *" -h "* ]]; then
  # Answered here, so that it needs no build and no display.
  cat <<'HELP'
usage: ./scripts/play.sh [flags]

Installs what the build needs (once), builds the game and starts it in its
window. The flags go to the game:

  --scene NAME        open assets/scenes/NAME.json, else a built-in scene (default: Loading)
  --headless          no window, no sound: fixed 1/60 s frames as fast as they run
  --frames N          stop after N frames
  --seconds S         stop after S seconds of running
  --screenshot F.png  save the last frame as a PNG (also headless)
  --assets DIR        the read-only game data folder (default: the built-in one)
  --data DIR          the writable data folder (default: $XDG_DATA_HOME/tanglewit)
  --settings FILE     deployment settings laid over assets/settings.json
  --lang CODE         the system language the game sees: a locale (en, tr, ar, zh-Hant, ...) or
                      the game's own code (kr, jp, cnt, cz, ...); Hindi, Malay and simplified
                      Chinese show English until the settings' language popup picks them
  --input FILE        replay a JSON input timeline instead of the mouse and keys
                      (headless, give --frames or --seconds too)
  --dump FILE         at exit, write the scene tree and the run's state as JSON
  --size WxH          window size in screen points (default 540x960)
  --vsync             wait for the display's refresh instead of the frame timer
  --seed N            seed the random source (default: new each run; an --input replay: fixed)
  --help              this text

The game's own --help (./build/plain/app/tanglewit --help, once built) also
lists the keys and mouse buttons of the window and the built-in scenes.
HELP
  exit 0
fi

# Told before the build, which takes a while the first time.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "play: no display to open the window on (no DISPLAY or WAYLAND_DISPLAY)." >&2
  echo "      Run it from a desktop session, or save a picture of the start screen without one:" >&2
  echo "        ./scripts/play.sh --headless --seconds 5 --screenshot start.png" >&2
  exit 1
fi
./scripts/install-deps.sh
cmake -S . -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DTANGLEWIT_WERROR=ON >/dev/null
cmake --build build/plain -j "$(nproc 2>/dev/null || echo 4)" --target tanglewit
exec ./build/plain/app/tanglewit "$@"
