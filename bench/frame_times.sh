#!/usr/bin/env bash
# Frame CPU and wall times of a replay through floor 1's random battles, one core:
#   bench/frame_times.sh [BUILD_DIR] [CORE]
# A fresh game directory with the opening scenes marked seen; the party walks to and fro on floor 1
# with M held (the next step meets a battle) and attacks with every command until it wins or falls. The report (one line
# per frame, then the slowest frame and the frames over 16.7 ms) goes to frame_times.txt in the
# scratch folder, its summary to the terminal.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
core=${2:-0}
work=$(mktemp -d)
trap 'rm -rf "$work/game"' EXIT

"$build/replay" --seed 3 --dir "$work/game" --frames 1
# The new-game template's event states: the prologue (0) and the Well Gate's first scene (6) done.
for id in 0 6; do printf '\x02' | dd of="$work/game/save/data/E00.vqe" bs=1 seek=$id conv=notrunc status=none; done
# The starting five at level 12 (the record's first field, two bytes big-endian): at level 1 they
# fall to floor 1's own foes within a few battles, and the walk is to time five won battles.
for k in 00 01 02 03 04; do printf '\x00\x0c' | dd of="$work/game/save/data/C$k.vqe" bs=1 conv=notrunc status=none; done

{
    # Title, New game, the Well Gate, floor 1 from the gate.
    printf '300 -\n2 decide\n150 -\n2 down\n10 -\n2 down\n10 -\n2 down\n10 -\n2 decide\n100 -\n2 down\n10 -\n2 decide\n150 -\n'
    # Each step is undone by the opposite one, so in battle the command cursor comes back to Attack.
    for i in $(seq 0 699); do
        dirs=(up down)
        back=(down up)
        printf '12 keyM\n2 %s keyM\n14 -\n2 %s\n6 -\n2 decide\n6 -\n2 decide\n6 -\n' \
            "${dirs[$((i % 2))]}" "${back[$((i % 2))]}"
    done
} >"$work/walk.txt"

taskset -c "$core" "$build/replay" --seed 3 --dir "$work/game" --input "$work/walk.txt" \
    --state "$work/state.json" --frame-times "$work/frame_times.txt"
# Reports are read by awk, which does not fail on a report without the lines looked for: a benchmark
# fails on its work, not on its output.
awk 'match($0, /"battles":[0-9]*/) { print substr($0, RSTART, RLENGTH) }' "$work/state.json"
awk '/^# (cpu|wall|over)/' "$work/frame_times.txt"
echo "report: $work/frame_times.txt"
