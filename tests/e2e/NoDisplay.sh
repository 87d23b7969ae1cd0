#!/usr/bin/env bash
# Started where no display answers, the real program says so and ends at once, instead of
# running unseen and keeping its Data folder locked; the players' files are kept.
# Usage: NoDisplay.sh <game folder> <close-window tool>
# guards: platform/sdl app
game_folder=$1
close_window=$2
source "$(dirname "$0")/ReliabilityCommon.bash"
write_players
unset WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER

for display in unset ":not-a-display"; do
  if [ "$display" = unset ]; then unset DISPLAY; else export DISPLAY=$display; fi
  : >"$work/stderr.txt"
  start_game
  status=0
  wait_end || status=$?
  [ "$status" -eq 1 ] || fail "$display: exit status $status"
  grep -q "no display to show the game on" "$work/stderr.txt" || fail "$display: nothing said"
  roster_ok "$work/Data/VazezPlayer.txt" 3 || fail "$display: the players were not kept"
done
echo "1 passed, 0 failed"
