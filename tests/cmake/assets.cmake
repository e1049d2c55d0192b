# The generator writes the same bytes on every run, whatever the thread count.
if(TARGET assetgen)
  add_test(NAME assets_generator_deterministic
    COMMAND bash -c [=[
set -e
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$1" "$out/run1"
ASSETGEN_THREADS=1 "$1" "$out/run2"
diff -r "$out/run1" "$out/run2"
]=] bash $<TARGET_FILE:assetgen>)
  set_tests_properties(assets_generator_deterministic PROPERTIES LABELS tool TIMEOUT 120)
endif()
