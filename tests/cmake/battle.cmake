# A random encounter through the real start-up: title, town (its opening scenes marked seen, they
# have their own replay), the gate to floor 1, a forced encounter, then a stream of decide presses.
# The battle must start on floor 1; the same seed and input must give the same state and picture;
# fought to the end, the battle is won, its rewards paid (skill points, the battle counted) and the
# party is back in the dungeon.
if(TARGET replay)
  add_test(NAME battle_replay_encounter
    COMMAND sh -c [=[
set -e
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  printf '300 -\n2 decide\n150 -\n'
  printf '2 down\n10 -\n2 down\n10 -\n2 down\n10 -\n2 decide\n100 -\n'
  printf '2 down\n10 -\n2 decide\n150 -\n'
  printf '40 up keyM\n60 -\n'
  i=0
  while [ $i -lt 500 ]; do printf '2 decide\n6 -\n'; i=$((i + 1)); done
} > "$work/input.txt"
prepare() {
  "$1" --seed 7 --dir "$2" --frames 1 >/dev/null
  for byte in 0 6 133 114; do
    printf '\002' | dd of="$2/save/data/E00.vqe" bs=1 seek=$byte conv=notrunc 2>/dev/null
  done
}
for d in game game1 game2; do prepare "$1" "$work/$d"; done
"$1" --seed 7 --dir "$work/game" --input "$work/input.txt" --frames 900 --state "$work/start.json"
grep -q '"screen":"battle"' "$work/start.json" || { echo "no battle by frame 900:"; cat "$work/start.json"; exit 1; }
grep -q '"floor":1,' "$work/start.json" || { echo "not on floor 1:"; cat "$work/start.json"; exit 1; }
"$1" --seed 7 --dir "$work/game1" --input "$work/input.txt" --frames 1800 --state "$work/a.json" --shot 1800="$work/a.png"
"$1" --seed 7 --dir "$work/game2" --input "$work/input.txt" --frames 1800 --state "$work/b.json" --shot 1800="$work/b.png"
cmp "$work/a.json" "$work/b.json" || { echo "state differs between runs"; exit 1; }
cmp "$work/a.png" "$work/b.png" || { echo "picture differs between runs"; exit 1; }
prepare "$1" "$work/game3"
"$1" --seed 7 --dir "$work/game3" --input "$work/input.txt" --frames 4400 --state "$work/end.json"
grep -q '"screen":"dungeon"' "$work/end.json" || { echo "not back in the dungeon:"; cat "$work/end.json"; exit 1; }
grep -q '"battles":1,' "$work/end.json" || { echo "no battle won:"; cat "$work/end.json"; exit 1; }
if grep -q '"skillPoints":0,' "$work/end.json"; then echo "no skill points paid:"; cat "$work/end.json"; exit 1; fi
exit 0
]=] sh $<TARGET_FILE:replay>)
  set_tests_properties(battle_replay_encounter PROPERTIES LABELS e2e TIMEOUT 90)
endif()

# A new game's first random encounter on floor 1, met on foot from the entry and fought with Attack
# only (tests/replay/first_encounter_attack.txt): the new-game company wins it with nobody fallen and
# walks on. With seed 7 the encounter begins on frame 1256 and the party is back on foot from frame
# 2074 to 2615; the state is read on frame 1500 (in the battle, none won yet) and on frame 2300.
if(TARGET replay)
  add_test(NAME battle_replay_first_encounter_attack
    COMMAND sh -c [=[
set -e
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" --seed 7 --dir "$work/game" --frames 1 >/dev/null
# The prologue, the town's opening scene and floor 1's arrival scene (events 0, 6 and 129) have
# replays of their own.
for byte in 0 6 133; do
  printf '\002' | dd of="$work/game/save/data/E00.vqe" bs=1 seek=$byte conv=notrunc 2>/dev/null
done
cp -r "$work/game" "$work/again"
"$1" --seed 7 --dir "$work/game" --input "$2" --frames 1500 --state "$work/fight.json"
grep -q '"screen":"battle"' "$work/fight.json" || { echo "no battle by frame 1500:"; cat "$work/fight.json"; exit 1; }
grep -q '"floor":1,' "$work/fight.json" || { echo "not on floor 1:"; cat "$work/fight.json"; exit 1; }
grep -q '"battles":0,' "$work/fight.json" || { echo "not the first battle:"; cat "$work/fight.json"; exit 1; }
"$1" --seed 7 --dir "$work/again" --input "$2" --frames 2300 --state "$work/after.json"
grep -q '"screen":"dungeon"' "$work/after.json" || { echo "not back on foot:"; cat "$work/after.json"; exit 1; }
grep -q '"battles":1,' "$work/after.json" || { echo "the battle was not won:"; cat "$work/after.json"; exit 1; }
grep -q '"formation":\[2,3,0,4,1,' "$work/after.json" || { echo "a member fell:"; cat "$work/after.json"; exit 1; }
exit 0
]=] sh $<TARGET_FILE:replay> ${CMAKE_CURRENT_SOURCE_DIR}/replay/first_encounter_attack.txt)
  set_tests_properties(battle_replay_first_encounter_attack PROPERTIES LABELS e2e TIMEOUT 90)
endif()
