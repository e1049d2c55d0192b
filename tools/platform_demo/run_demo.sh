#!/usr/bin/env bash
# Runs the library demo in a virtual X display and keeps what the window showed.
#   tools/platform_demo/run_demo.sh [build dir] [output dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
out=${2:-$build/platform_demo}
mkdir -p "$out"
cmake --build "$build" --target platform_demo >/dev/null
sound=$root/../shared/testdata/audio/complete.oga
[ -f "$sound" ] || sound=""
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} xvfb-run -a -s "-screen 0 800x600x24" \
  "$build/tools/platform_demo/platform_demo" --frames 120 --capture "$out/window.png" \
  --screen "$out/screen.png" ${sound:+--sound "$sound"}
echo "window capture: $out/window.png"
