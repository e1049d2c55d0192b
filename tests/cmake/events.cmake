# The events a new game meets first, through the real start-up and frame loop.
if(TARGET replay)
  # A new game plays the prologue and the square scene page by page and hands the hub over.
  add_test(NAME events_replay_prologue_to_town
    COMMAND sh -c [=[
set -e
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" --seed 1 --dir "$work/g" --input "$2" --state "$work/s.json" --shot 400="$work/talk.png"
grep -q '"screen":"town"' "$work/s.json" || { echo "the town is not in control:"; cat "$work/s.json"; exit 1; }
grep -q '"0":2' "$work/s.json" || { echo "the prologue is not done:"; cat "$work/s.json"; exit 1; }
grep -q '"6":2' "$work/s.json" || { echo "the square scene is not done:"; cat "$work/s.json"; exit 1; }
grep -q '"1":1' "$work/s.json" || { echo "a place scene ran:"; cat "$work/s.json"; exit 1; }
test -s "$work/talk.png" || { echo "no screenshot of the talk page"; exit 1; }
]=] sh $<TARGET_FILE:replay> ${CMAKE_CURRENT_SOURCE_DIR}/replay/events_prologue.txt)
  set_tests_properties(events_replay_prologue_to_town PROPERTIES LABELS e2e TIMEOUT 60)

  # The carry-over offer takes four more presses, and only a slot that finished the game without
  # the marker gets it: with the offer the same presses end in the hub, without it the spare
  # presses walk into the Shrine and its first-visit scene.
  add_test(NAME events_replay_carry_over_offer
    COMMAND sh -c [=[
set -e
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{ grep -v '^100 -$' "$2"; for i in 1 2 3 4; do echo "1 decide"; echo "19 -"; done; echo "100 -"; } > "$work/p.txt"
# run NAME SIZE SCREEN [OFFSET=OCTAL ...]: slot 1's state file of SIZE bytes (0: none) with those
# bytes set, and the screen expected once the presses are spent.
run() {
  name=$1 size=$2 screen=$3
  shift 3
  dir="$work/$name"
  "$replay" --seed 1 --dir "$dir" --frames 1 > /dev/null
  if [ "$size" -gt 0 ]; then
    head -c "$size" /dev/zero > "$dir/save/save1/E00.vqe"
    for byte in "$@"; do
      printf "\\${byte#*=}" | dd of="$dir/save/save1/E00.vqe" bs=1 seek="${byte%=*}" conv=notrunc 2>/dev/null
    done
  fi
  "$replay" --seed 1 --dir "$dir" --input "$work/p.txt" --state "$work/$name.json" --shot 3675="$work/$name.png"
  grep -q "\"screen\":\"$screen\"" "$work/$name.json" || { echo "$name: expected $screen:"; cat "$work/$name.json"; exit 1; }
}
replay=$1
# State 3013 (the completion counter) lies at byte 3133, state 3020 at byte 3140.
run none 0 event1
run finished 3224 town 3133=001
run marked 3224 event1 3133=001 3140=377
run short 3133 event1 3133=001
]=] sh $<TARGET_FILE:replay> ${CMAKE_CURRENT_SOURCE_DIR}/replay/events_prologue.txt)
  set_tests_properties(events_replay_carry_over_offer PROPERTIES LABELS e2e TIMEOUT 120)
endif()

# The story's two checks read the story played once per process on every road of every scene
# (tests/support/story_record.h), the slowest of the unit tests (each 18 s alone on a quiet machine,
# 29 s on a busy one): each a program of its own, so that its limit is its own, six to ten times its
# time alone.
math(EXPR STORY_CHECK_TIMEOUT "180 * ${GAME_TEST_TIME_SCALE}")
add_test_program(test_events_story unit ${STORY_CHECK_TIMEOUT}
  ${CMAKE_CURRENT_SOURCE_DIR}/events_story_repeats_check.cpp)
add_test_program(test_events_meetings unit ${STORY_CHECK_TIMEOUT}
  ${CMAKE_CURRENT_SOURCE_DIR}/events_first_meetings_check.cpp)

# Not a test: writes the story as the story checks read it, for the people who write it.
add_executable(story_text ${CMAKE_CURRENT_SOURCE_DIR}/tools/story_text.cpp)
target_link_libraries(story_text PRIVATE test_support)
add_dependencies(story_text gamedata)
