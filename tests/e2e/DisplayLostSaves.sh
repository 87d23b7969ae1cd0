#!/usr/bin/env bash
# When the display goes away (the X server ends) the real program saves through its
# ordinary path and ends, instead of ending with nothing saved.
# Usage: DisplayLostSaves.sh <game folder> <close-window tool>
# guards: platform/sdl app persist
game_folder=$1
close_window=$2
source "$(dirname "$0")/ReliabilityCommon.bash"
start_display

write_players
printf '1\n0\nBob\n1\n1\n900\n-5\n1\n' >"$work/Data/GameState.txt"
start_game
window=$(game_window) || fail "no window"
wait_loaded "$window"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
wait_end || fail "the program ended with an error"
# The volumes read as 900 and -5 are saved as the slider ends they were brought to.
[ "$(sed -n 6,7p "$work/Data/GameState.txt" | tr '\n' ' ')" = "143 0 " ] ||
  fail "the settings were not saved: $(tr '\n' ' ' <"$work/Data/GameState.txt")"
roster_ok "$work/Data/VazezPlayer.txt" 3 || fail "the players were not kept"
grep -q "display connection was lost" "$work/stderr.txt" || fail "the loss was not noticed"
echo "1 passed, 0 failed"
