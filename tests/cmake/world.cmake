# The world data generator: the shipped files follow from the sources, byte for byte, and a broken
# source stops the build instead of shipping a broken map.
add_test(NAME world_regenerates
  COMMAND sh -c [=[
set -e
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$1" "$2" "$out"
for f in "$out"/save/data/* "$out"/setting; do
  rel=${f#"$out"/}
  cmp "$f" "$3/$rel" || { echo "stale: $rel differs from what the sources give"; exit 1; }
done
for s in save1 save2 save3; do test -d "$3/save/$s" || { echo "missing folder save/$s"; exit 1; }; done
]=] sh $<TARGET_FILE:worldgen> ${CMAKE_SOURCE_DIR}/data ${GAME_DATA_DIR})
set_tests_properties(world_regenerates PROPERTIES LABELS tool)

add_test(NAME world_rejects_broken_drawing
  COMMAND sh -c [=[
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cp -r "$2" "$out/data"
# A wall post row goes missing: the drawing no longer has 101 grid lines.
sed -i '0,/^+/{/^+/d}' "$out/data/maps/floor07.txt"
if "$1" "$out/data" "$out/game" 2>"$out/err"; then echo "accepted a broken drawing"; exit 1; fi
grep -q "floor07.txt" "$out/err" || { echo "error does not name the file:"; cat "$out/err"; exit 1; }
]=] sh $<TARGET_FILE:worldgen> ${CMAKE_SOURCE_DIR}/data)
set_tests_properties(world_rejects_broken_drawing PROPERTIES LABELS tool)

add_test(NAME world_rejects_misplaced_event
  COMMAND sh -c [=[
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cp -r "$2" "$out/data"
# Rub out the stairs down of floor 1 (slot 22) from its cell.
sed -i '/^[| ]/s/\([| ]\)22/\1  /' "$out/data/maps/floor01.txt"
if "$1" "$out/data" "$out/game" 2>"$out/err"; then echo "accepted a drawing without the stairs"; exit 1; fi
grep -q "cell (40, 17)" "$out/err" || { echo "error does not name the cell:"; cat "$out/err"; exit 1; }
]=] sh $<TARGET_FILE:worldgen> ${CMAKE_SOURCE_DIR}/data)
set_tests_properties(world_rejects_misplaced_event PROPERTIES LABELS tool)
