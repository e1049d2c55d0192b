# The save screen's road through the real start-up and frame loop. A new game saves into slot 2,
# with keys pressed while the save is written, closes the message and leaves the list; the slot then
# holds its 40 files and nothing beside them, and the title loads it. A second game, a few seconds
# of play later, saves into the same slot, and its run is ended at frames throughout that save, as a
# player closing the game would: each time the title then loads slot 2 whole, the first game or the
# second. Ended on the frame of the confirming decide it is still the first game (the save is
# written over the frames that follow), and once the second game is in, it stays.
if(TARGET replay)
  add_test(NAME saves_replay_save_screen_road
    COMMAND sh -c [=[
set -e
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One line pair per press: the button for a frame, then idle frames; press BUTTON IDLE [TIMES].
press() {
  i=0
  while [ "$i" -lt "${3:-1}" ]; do printf '1 %s\n%s -\n' "$1" "$2"; i=$((i + 1)); done
}
# From the town square: the Records House, its save list, slot 2, and "Save" marked.
to_slot_two() {
  press down 1 4
  press decide 100
  press decide 5
  press down 1
  press decide 5
  press down 1
}
frames() { awk '{ n += $1 } END { print n }' "$1"; }
played() { grep -o '"playSeconds":[0-9]*' "$1" | cut -d: -f2; }
# Event id n of the town (below 100) is byte n of E00.vqe; id 129 is byte 104 + 29.
prepare() {
  cp -r "$2" "$1"
  for byte in 0 1 2 3 5 6 7 133; do
    printf '\002' | dd of="$1/save/data/E00.vqe" bs=1 seek=$byte conv=notrunc 2>/dev/null
  done
}
# The title's load screen on slot 2; prints the play time loaded, or fails when nothing loads.
load_from_title() {
  "$1" --seed 5 --dir "$2" --input "$3" --state "$2.json"
  grep -q '"gameMode":1' "$2.json" || { echo "the title did not load slot 2 of $2:" >&2; cat "$2.json" >&2; exit 1; }
  played "$2.json"
}
{ echo "300 -"; press decide 100; to_slot_two; } > "$work/to_first.txt"
{ echo "300 -"; press decide 100; echo "180 -"; to_slot_two; } > "$work/to_second.txt"
{
  cat "$work/to_first.txt"
  echo "1 decide"
  press decide 2
  press cancel 60
  press decide 5
  press cancel 100
} > "$work/first.txt"
{ cat "$work/to_second.txt"; echo "1 decide"; echo "60 -"; } > "$work/second.txt"

prepare "$work/first" "$3"
"$1" --seed 3 --dir "$work/first" --input "$work/first.txt" --state "$work/first.json"
grep -q '"screen":"town"' "$work/first.json" || { echo "not in town after the save:"; cat "$work/first.json"; exit 1; }
slot="$work/first/save/save2"
test "$(ls "$slot" | wc -l)" -eq 40 || { echo "slot 2 does not hold 40 files:"; ls "$slot"; exit 1; }
test "$(wc -c < "$slot/A00.vqe")" -eq 100 || { echo "A00.vqe is not 100 bytes"; exit 1; }
for left in save2.bak save2.prev; do
  test ! -e "$work/first/save/$left" || { echo "the save left $left behind"; exit 1; }
done
cp -r "$work/first" "$work/first_loaded"
old=$(load_from_title "$1" "$work/first_loaded" "$2")
cp -r "$work/first" "$work/second"
"$1" --seed 3 --dir "$work/second" --input "$work/second.txt" --state /dev/null
new=$(load_from_title "$1" "$work/second" "$2")
test "$old" != "$new" || { echo "the two games cannot be told apart ($old)"; exit 1; }

confirm=$(( $(frames "$work/to_second.txt") + 1 ))
seen_new=0
for k in 0 3 6 9 12 15 18 30; do
  cut="$work/cut$k"
  cp -r "$work/first" "$cut"
  "$1" --seed 3 --dir "$cut" --input "$work/second.txt" --frames $((confirm + k)) --state /dev/null
  got=$(load_from_title "$1" "$cut" "$2")
  if [ "$got" = "$new" ]; then
    seen_new=1
  elif [ "$got" != "$old" ] || [ "$seen_new" = 1 ]; then
    echo "ended $k frames after the confirming decide: loaded play time $got (first $old, second $new)"; exit 1
  fi
  if [ "$k" = 0 ] && [ "$got" != "$old" ]; then echo "the save was whole on its first frame"; exit 1; fi
  if ls "$cut/save/save2" | grep -q '\.tmp$'; then echo "staged files in slot 2 after the cut at $k"; exit 1; fi
done
test "$seen_new" = 1 || { echo "the second save never came in"; exit 1; }
]=] sh $<TARGET_FILE:replay> ${CMAKE_CURRENT_SOURCE_DIR}/replay/title_load_slot2.txt ${GAME_DATA_DIR})
  set_tests_properties(saves_replay_save_screen_road PROPERTIES LABELS e2e TIMEOUT 180)
endif()
