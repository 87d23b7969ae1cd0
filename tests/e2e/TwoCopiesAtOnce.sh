#!/usr/bin/env bash
# A second copy of the real program on the same Data folder says that the game is already
# running and ends; the first plays on and its progress is what stays.
# Usage: TwoCopiesAtOnce.sh <game folder> <close-window tool>
# guards: app platform/Files.cpp persist
game_folder=$1
close_window=$2
source "$(dirname "$0")/ReliabilityCommon.bash"
start_display

write_players
start_game
window=$(game_window) || fail "no window"
wait_loaded "$window"
second_copy_is_refused ""
"$close_window" "$window"
wait_end || fail "the first copy ended with an error"
roster_ok "$work/Data/VazezPlayer.txt" 3 || fail "the players were not kept"
# Now that the first copy has ended, a new start takes the lock.
start_game
window=$(game_window) || fail "no window after the first copy ended"
[ -z "$(find_box "Already running" 2)" ] || fail "the lock outlived its holder"
"$close_window" "$window"
wait_end || true
echo "1 passed, 0 failed"
