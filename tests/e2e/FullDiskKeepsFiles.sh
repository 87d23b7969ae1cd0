#!/usr/bin/env bash
# With no room for a save (a file-size limit smaller than the roster), the real program
# keeps the old roster whole, leaves no temporary file and tells the player which file
# could not be saved.
# Usage: FullDiskKeepsFiles.sh <game folder> <close-window tool>
# guards: persist platform/Files.cpp app
game_folder=$1
close_window=$2
source "$(dirname "$0")/ReliabilityCommon.bash"
start_display

fields=""
for k in $(seq 27); do fields+="$k!"; done
: >"$work/Data/VazezPlayer.txt"
for i in $(seq 10 49); do echo "3!P$i!$fields" >>"$work/Data/VazezPlayer.txt"; done
cp "$work/Data/VazezPlayer.txt" "$work/roster.before"
[ "$(stat -c %s "$work/Data/VazezPlayer.txt")" -gt 2048 ] || fail "the roster is too small to test"

start_game bash -c 'ulimit -f 2 && exec "$0"'
window=$(game_window) || fail "no window"
wait_loaded "$window"
"$close_window" "$window"
box=$(find_box "Error write to file") || fail "the failed save was not told"
close_box "$box"
wait_end || fail "the program ended with an error"
cmp -s "$work/Data/VazezPlayer.txt" "$work/roster.before" || fail "the old roster was not kept"
ls "$work/Data" | grep -q '\.tmp' && fail "a temporary file was left: $(ls "$work/Data" | grep '\.tmp')"
[ "$(wc -l <"$work/Data/GameState.txt")" -eq 8 ] || fail "the settings, which fit, were not saved"
echo "1 passed, 0 failed"
