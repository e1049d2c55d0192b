# The game started where no display can be opened says so in one line and ends; the invisible
# offscreen driver is used only when asked for, and then the game starts (it waits in the window-mode
# chooser, so it is still running when the check ends it).
add_test(NAME shell_game_without_display_says_so_and_ends
  COMMAND sh -c [=[
set -e
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$1" --prepare "$dir/game"
cd "$dir/game"
for display in unset :9876; do
  rc=0
  if [ "$display" = unset ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
      timeout 20 "$1" 2>"$dir/err" || rc=$?
  else
    env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER DISPLAY=$display \
      timeout 20 "$1" 2>"$dir/err" || rc=$?
  fi
  cat "$dir/err"
  test "$rc" -ne 0 && test "$rc" -ne 124
  test "$(wc -l <"$dir/err")" -eq 1
  grep -q '^game: no display could be opened (tried x11' "$dir/err"
  grep -q 'SDL_VIDEODRIVER=offscreen' "$dir/err"
  if [ "$display" = unset ]; then grep -q 'DISPLAY not set' "$dir/err"; else grep -q "DISPLAY=$display" "$dir/err"; fi
done
rc=0
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR SDL_VIDEODRIVER=offscreen timeout 3 "$1" 2>"$dir/err" || rc=$?
test "$rc" -eq 124
if grep -q 'no display' "$dir/err"; then exit 1; fi
]=] sh $<TARGET_FILE:game>)
set_tests_properties(shell_game_without_display_says_so_and_ends PROPERTIES LABELS e2e)
