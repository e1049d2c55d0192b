# The town road through the real start-up and frame loop: a new game, the tavern, floor 1 from the
# Well Gate, rest and back to town through the camp menu, a save into slot 2, a formation change
# made afterwards, and a load of slot 2. The state after the load equals the state at the save
# (play time aside), and the change made in between is undone. The story scenes of the town and of
# the arrival on floor 1 are marked as seen in the new-game event states, so that the script walks
# the town's own screens whatever those scenes say.
if(TARGET replay)
  add_test(NAME town_replay_save_and_load
    COMMAND sh -c [=[
set -e
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One line pair per press: the button for a frame, then idle frames; press BUTTON IDLE [TIMES].
press() {
  i=0
  while [ "$i" -lt "${3:-1}" ]; do printf '1 %s\n%s -\n' "$1" "$2"; i=$((i + 1)); done
}
# Records House from the town square: its menu, save or load ($1), slot 2 confirmed, then $2 frames.
records_house() {
  press down 1 4
  press decide 100
  [ "$1" = save ] || press down 1
  press decide 5
  press down 1
  press decide 5
  press down 1
  press decide "$2"
}
{
  # New game, through the tavern, floor 1 and the camp menu, back to town, then save into slot 2.
  echo "300 -"
  press decide 100
  # Low Tide Tavern: empty formation slot 4 by choosing a member who has not joined
  press down 1 2
  press decide 100
  press up 1
  press decide 5
  press down 1 2
  press right 1
  press decide 5
  press cancel 100
  # Well Gate: floor 1 from the gate
  press down 1 3
  press decide 100
  press down 1
  press decide 150
  # camp menu in the dungeon: rest
  press cancel 100
  press down 1 3
  press decide 5
  press down 1
  press decide 60
  # back to town, confirmed twice
  press down 1
  press decide 5
  press down 1
  press decide 5
  press down 1
  press decide 150
  # Records House: save into slot 2
  records_house save 40
} > "$work/save.txt"
{
  # Close the message and leave the house.
  press decide 5
  press cancel 5
  press cancel 100
  # Camp menu in town (its cursor still on back to town from the dungeon): swap the first two front
  # members, so that the load has something to undo.
  press cancel 100
  press down 1 2
  press decide 5
  press right 1
  press decide 5 2
  press cancel 5
  press cancel 100
} > "$work/change.txt"
{
  # Records House: load slot 2.
  records_house load 200
} > "$work/load.txt"
cat "$work/save.txt" "$work/change.txt" > "$work/changed.txt"
cat "$work/changed.txt" "$work/load.txt" > "$work/loaded.txt"
# Event id n of the town (below 100) is byte n of E00.vqe; id 129 is byte 104 + 29.
prepare() {
  cp -r "$2" "$1"
  for byte in 0 1 2 3 5 6 7 133; do
    printf '\002' | dd of="$1/save/data/E00.vqe" bs=1 seek=$byte conv=notrunc 2>/dev/null
  done
}
for g in g1 g2 g3; do prepare "$work/$g" "$2"; done
"$1" --seed 3 --dir "$work/g1" --input "$work/save.txt" --state "$work/saved.json"
"$1" --seed 3 --dir "$work/g2" --input "$work/changed.txt" --state "$work/changed.json"
"$1" --seed 3 --dir "$work/g3" --input "$work/loaded.txt" --state "$work/loaded.json"
slot="$work/g1/save/save2"
test "$(ls "$slot" | wc -l)" -eq 40 || { echo "slot 2 does not hold 40 files:"; ls "$slot"; exit 1; }
test "$(wc -c < "$slot/A00.vqe")" -eq 100 || { echo "A00.vqe is not 100 bytes"; exit 1; }
test ! -e "$work/g1/save/save2.bak" || { echo "the save left its backup behind"; exit 1; }
grep -q '"screen":"town"' "$work/saved.json" || { echo "not in town at the save:"; cat "$work/saved.json"; exit 1; }
# The new game's formation is 2 3 0 4 1: the tavern empties slot 4 (member 1) and the change swaps
# the first two front members.
grep -q '"formation":\[2,3,0,4,255,' "$work/saved.json" || { echo "tavern change missing:"; cat "$work/saved.json"; exit 1; }
grep -q '"x":19,"y":19' "$work/saved.json" || { echo "floor 1 was not entered:"; cat "$work/saved.json"; exit 1; }
grep -q '"115":1' "$work/saved.json" || { echo "the gate did not arm the recruit:"; cat "$work/saved.json"; exit 1; }
grep -q '"formation":\[3,2,0,4,255,' "$work/changed.json" || { echo "no change before the load:"; cat "$work/changed.json"; exit 1; }
strip() { sed 's/"playSeconds":[0-9]*,//' "$1"; }
strip "$work/saved.json" > "$work/a.json"
strip "$work/loaded.json" > "$work/b.json"
cmp "$work/a.json" "$work/b.json" || { echo "saved:"; cat "$work/a.json"; echo; echo "loaded:"; cat "$work/b.json"; exit 1; }
]=] sh $<TARGET_FILE:replay> ${GAME_DATA_DIR})
  set_tests_properties(town_replay_save_and_load PROPERTIES LABELS e2e TIMEOUT 90)
endif()

# The title's load screen meets a slot whose save was cut short (the old files backed up and listed,
# the slot half rewritten): the slot is rolled back and loaded whole, as the town's screen would.
if(TARGET replay)
  add_test(NAME title_replay_recovers_cut_short_save
    COMMAND sh -c [=[
set -e
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game="$work/game"
cp -r "$3" "$game"
slot="$game/save/save2"
bak="$game/save/save2.bak"
mkdir -p "$slot" "$bak" "$work/old"
# The old save: the new-game party with 12345 skill points and half of floor 3 explored.
for f in A00 B00 B01 F00 E00 C00 C01 C02 C03 C04; do cp "$game/save/data/$f.vqe" "$slot/$f.vqe"; done
printf '\000\000\060\071' | dd of="$slot/A00.vqe" bs=1 seek=62 conv=notrunc 2>/dev/null
head -c 1250 /dev/zero | tr '\000' '\001' > "$slot/DS03.vqe"
head -c 1250 /dev/zero | tr '\000' '\377' >> "$slot/DS03.vqe"
cp "$slot"/* "$work/old/"
# The save that was cut short: every old file backed up and listed, then part of the new one written.
cp "$slot"/* "$bak/"
{ for f in "$slot"/*; do echo "$(basename "$f") 1"; done; echo "C07.vqe 0"; echo "DS05.vqe 0"; } > "$bak/backup.complete"
rm "$slot/A00.vqe" "$slot/E00.vqe" "$slot/DS03.vqe"
head -c 200 /dev/zero > "$slot/B00.vqe"
cp "$game/save/data/C07.vqe" "$slot/C07.vqe"
head -c 2500 /dev/zero > "$slot/DS05.vqe"
"$1" --seed 5 --dir "$game" --input "$2" --state "$work/s.json"
grep -q '"gameMode":1' "$work/s.json" || { echo "the title did not load slot 2:"; cat "$work/s.json"; exit 1; }
grep -q '"skillPoints":12345' "$work/s.json" || { echo "not the old save:"; cat "$work/s.json"; exit 1; }
for f in "$work/old"/*; do cmp "$f" "$slot/$(basename "$f")" || { echo "$f not restored"; exit 1; }; done
test ! -e "$slot/C07.vqe" || { echo "the new save's character file stayed"; exit 1; }
test ! -e "$slot/DS05.vqe" || { echo "the new save's map stayed"; exit 1; }
test ! -e "$bak" || { echo "the backup stayed"; exit 1; }
cmp "$slot/DS03.vqe" "$game/save/data/DT03.vqe" || { echo "the working map is not the slot's"; exit 1; }
]=] sh $<TARGET_FILE:replay> ${CMAKE_CURRENT_SOURCE_DIR}/replay/title_load_slot2.txt ${GAME_DATA_DIR})
  set_tests_properties(title_replay_recovers_cut_short_save PROPERTIES LABELS e2e TIMEOUT 60)
endif()
