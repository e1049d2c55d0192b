#!/usr/bin/env bash
# Every frame of the road chain, from a new game to the Tide-Heart's second lull
# (tests/road_chain_test.cpp):
#   bench/road_frame_times.sh [BUILD_DIR] [CORE]
# Pinned to CORE when one is given; unpinned, the game's helper threads (the save's disk work, the
# decoding of pictures) run beside the frame as they would for a player.
# Each band writes replay's frame report (frame cpu_ms wall_ms screen) into the scratch folder; the
# summary counts the frames over 16.7 ms of wall and of CPU time over the whole chain and lists the
# 20 slowest by wall time with their band and screen. The chain takes a long while (tens of minutes).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
pin=()
[ -z "${2:-}" ] || pin=(taskset -c "$2")
work=$(mktemp -d)
mkdir -p "$work/reports"

ROAD_FRAME_TIMES="$work/reports" "${pin[@]}" "$build/tests/test_road" \
    --gtest_filter='RoadChain.FromANewGameThroughEveryBandEachFromTheSlotTheOneBeforeSaved' >"$work/chain.log" 2>&1 ||
    { tail -20 "$work/chain.log"; echo "the chain failed (log: $work/chain.log)"; exit 1; }
# Reports are read whole by awk: under pipefail a benchmark fails on its work, not on its output.
awk '/^chain:/' "$work/chain.log"

# One line a frame: band, frame, cpu_ms, wall_ms, screen.
for report in "$work/reports"/*.txt; do
    band=$(basename "$report" .txt)
    awk -v band="$band" '!/^#/ { printf "%s\t%s\t%s\t%s\t%s\n", band, $1, $2, $3, $4 }' "$report"
done >"$work/frames.tsv"
awk -F'\t' '{ n++; if ($4 > 16.7) wall++; if ($3 > 16.7) cpu++ }
    END { printf "frames %d, over 16.7 ms: %d by wall time, %d by CPU time\n", n, wall, cpu }' "$work/frames.tsv"
echo "the 20 slowest by wall time (band, frame, cpu_ms, wall_ms, screen):"
sort -t$'\t' -k4 -g -r "$work/frames.tsv" | awk 'NR <= 20 { print "  " $0 }'
echo "reports: $work/reports"
