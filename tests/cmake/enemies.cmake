# The ledger tool prints one line per content id with a class: family, id, built or stand-in.
if(TARGET ledger)
  add_test(NAME ledger_tool_lines
    COMMAND sh -c [=[
set -e
out=$("$1" enemy)
[ "$(printf '%s\n' "$out" | wc -l)" -eq 313 ] || { echo "expected 313 enemy lines"; exit 1; }
printf '%s\n' "$out" | grep -qx 'enemy 0 \(built\|stand-in\)' || { echo "no line for enemy 0"; exit 1; }
bad=$("$1" | grep -cvE '^(enemy|skill|event) [0-9]+ (built|stand-in)$' || true)
[ "$bad" -eq 0 ] || { echo "$bad malformed lines"; exit 1; }
"$1" nonsense >/dev/null 2>&1 && { echo "a bad family was accepted"; exit 1; }
exit 0
]=] sh $<TARGET_FILE:ledger>)
  set_tests_properties(ledger_tool_lines PROPERTIES LABELS tool TIMEOUT 60)
endif()
