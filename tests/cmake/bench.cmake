# The benchmark scripts run under pipefail, so a pipe of theirs must not fail on the report it reads:
# no reader that stops early (head, grep -q or -m: the writer before it then dies of SIGPIPE when its
# output outgrows the pipe) and no grep feeding a pipe (it fails the pipe when it finds nothing).
add_test(NAME bench_scripts_read_their_reports_whole
  COMMAND sh -c [=[
status=0
for script in "$1"/bench/*.sh; do
  awk '
    /^[[:space:]]*#/ { next }
    /\|[[:space:]]*(head|grep[[:space:]]+-[[:alpha:]]*[qm])/ { print FILENAME ":" FNR ": a reader that stops early: " $0; bad = 1 }
    /(^|[;&({|]|\$\()[[:space:]]*grep.*[[:space:]]\|[[:space:]]/ { print FILENAME ":" FNR ": a grep feeding a pipe: " $0; bad = 1 }
    END { exit bad }' "$script" || status=1
done
exit $status
]=] sh ${CMAKE_SOURCE_DIR})
set_tests_properties(bench_scripts_read_their_reports_whole PROPERTIES LABELS unit)
