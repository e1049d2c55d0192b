# The layers of src/ (tests/layers/check_includes.cmake names them): no include points up.
add_test(NAME layers_includes_point_down
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/src -P ${CMAKE_CURRENT_SOURCE_DIR}/layers/check_includes.cmake)
set_tests_properties(layers_includes_point_down PROPERTIES LABELS tool TIMEOUT 60)

# The check itself: a battle file that includes an enemy group, and a folder in no layer, are both
# named; the registry including the content and the shell including the registry pass.
add_test(NAME layers_check_names_back_edges
  COMMAND sh -c [=[
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
mkdir -p "$out/src/battle" "$out/src/registry" "$out/src/app/shell" "$out/src/stray"
printf '#include "enemies/enemy_groups.h"\n' > "$out/src/battle/battle.cpp"
printf '#include "skills/skill_blocks.h"\n#include "battle/battle.h"\n' > "$out/src/registry/factories.cpp"
printf '#include "registry/ledger.h"\n' > "$out/src/app/shell/game.cpp"
printf '#include "platform/platform.h"\n' > "$out/src/stray/stray.cpp"
if "$1" -DSRC="$out/src" -P "$2" 2>"$out/err"; then echo "accepted a back edge"; exit 1; fi
grep -q "battle/battle.cpp: .*enemies/enemy_groups.h" "$out/err" || { echo "back edge not named:"; cat "$out/err"; exit 1; }
grep -q "stray/stray.cpp: its folder belongs to no layer" "$out/err" || { echo "stray folder not named:"; cat "$out/err"; exit 1; }
if grep -q "registry/factories.cpp\|app/shell/game.cpp" "$out/err"; then echo "refused a downward include:"; cat "$out/err"; exit 1; fi
exit 0
]=] sh ${CMAKE_COMMAND} ${CMAKE_CURRENT_SOURCE_DIR}/layers/check_includes.cmake)
set_tests_properties(layers_check_names_back_edges PROPERTIES LABELS tool TIMEOUT 60)
