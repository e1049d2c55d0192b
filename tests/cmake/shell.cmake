# The game's launcher option and the replay tool, run as a player or a test would run them.
add_test(NAME shell_prepare_keeps_saves
  COMMAND sh -c [=[
set -e
dir=$(mktemp -d)/game
trap 'rm -rf "$(dirname "$dir")"' EXIT
"$1" --prepare "$dir"
test -f "$dir/save/data/A00.vqe"
test -d "$dir/save/save1" && test -d "$dir/save/save2" && test -d "$dir/save/save3"
printf mine > "$dir/save/save2/A00.vqe"
"$1" --prepare "$dir"
test "$(cat "$dir/save/save2/A00.vqe")" = mine
if "$1" --bogus 2>/dev/null; then exit 1; fi
]=] sh $<TARGET_FILE:game>)
set_tests_properties(shell_prepare_keeps_saves PROPERTIES LABELS e2e)

add_test(NAME replay_new_game_reaches_town
  COMMAND sh -c [=[
set -e
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$1" --seed 3 --dir "$out/game" --input "$2" --shot 180="$out/title.png" --shot 266="$out/town.png" --state "$out/a.json"
grep -q '"gameMode":1' "$out/a.json"
grep -q '"screen":"town"' "$out/a.json" || grep -q '"screen":"event' "$out/a.json"
test -s "$out/title.png" && test -s "$out/town.png"
"$1" --seed 3 --dir "$out/game2" --input "$2" --shot 266="$out/town2.png" --state "$out/b.json"
cmp "$out/a.json" "$out/b.json"
cmp "$out/town.png" "$out/town2.png"
]=] sh $<TARGET_FILE:replay> ${CMAKE_CURRENT_SOURCE_DIR}/replay/new_game.txt)
set_tests_properties(replay_new_game_reaches_town PROPERTIES LABELS e2e)

add_test(NAME replay_title_quit
  COMMAND sh -c [=[
set -e
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$1" --seed 1 --dir "$out/game" --input "$2" --frames 1000 --state "$out/s.json"
grep -q '"gameMode":0' "$out/s.json"
grep -q '"screen":"title"' "$out/s.json"
if "$1" --seed 1 2>/dev/null; then exit 1; fi
if "$1" --dir "$out/game" --input "$out/missing.txt" 2>/dev/null; then exit 1; fi
]=] sh $<TARGET_FILE:replay> ${CMAKE_CURRENT_SOURCE_DIR}/replay/title_quit.txt)
set_tests_properties(replay_title_quit PROPERTIES LABELS e2e)
