#!/usr/bin/env bash
# Frame CPU and wall times of a save and of a load, on the disk of the scratch folder (TMPDIR):
#   bench/save_load_times.sh [BUILD_DIR]
# A new game walks from the town square into the records house and saves into slot 2 (the frames
# from the confirming press on are the save's); a second run loads slot 2 from the title. For each,
# the frames the save or the load spans and the five slowest frames by wall time are printed; the
# whole reports stay in the scratch folder (and the game directory too with KEEP=1).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work/game"' EXIT

"$build/replay" --seed 3 --dir "$work/game" --frames 1 >/dev/null
# The town's opening scenes seen, so that a new game lands on the town square.
for byte in 0 1 2 3 5 6 7 133; do
    printf '\002' | dd of="$work/game/save/data/E00.vqe" bs=1 seek=$byte conv=notrunc status=none
done
press() { for _ in $(seq "${3:-1}"); do printf '1 %s\n%s -\n' "$1" "$2"; done; }
{
    echo "300 -"
    press decide 100
    # The records house, its save list, slot 2, "Save" marked and confirmed.
    press down 1 4
    press decide 100
    press decide 5
    press down 1
    press decide 5
    press down 1
} >"$work/to_save.txt"
confirm=$(($(awk '{ n += $1 } END { print n }' "$work/to_save.txt") + 1))
{ cat "$work/to_save.txt"; echo "1 decide"; echo "90 -"; } >"$work/save.txt"

# Reports are read whole by awk (never cut short by a reader that stops early, never failing on a
# report without the lines looked for): under pipefail a benchmark fails on its work, not on its output.
slowest() { awk '!/^#/' "$1" | sort -k3 -g -r | awk 'NR <= 5 { print "  " $0 }'; }
"$build/replay" --seed 3 --dir "$work/game" --input "$work/save.txt" --frame-times "$work/save_times.txt" \
    --state /dev/null
echo "save (confirmed at frame $confirm): frame cpu_ms wall_ms screen"
awk -v c="$confirm" '!/^#/ && $1 >= c && $1 < c + 60 { print "  " $0 }' "$work/save_times.txt"
test "$(ls "$work/game/save/save2" | wc -l)" -ge 40 || { echo "slot 2 was not saved"; exit 1; }

"$build/replay" --seed 5 --dir "$work/game" --input "$root/tests/replay/title_load_slot2.txt" \
    --frame-times "$work/load_times.txt" --state "$work/load.json"
grep -q '"gameMode":1' "$work/load.json" || { echo "slot 2 did not load"; exit 1; }
echo "load: the five slowest frames by wall time (frame cpu_ms wall_ms screen)"
slowest "$work/load_times.txt"
awk '/^# (cpu|wall)/ { print "save report " $0 }' "$work/save_times.txt"
awk '/^# (cpu|wall)/ { print "load report " $0 }' "$work/load_times.txt"
echo "reports: $work/save_times.txt $work/load_times.txt"
