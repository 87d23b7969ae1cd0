#!/usr/bin/env bash
# Player files that exist but cannot be read (here folders in their place, which stop root
# too) are named to the player at start-up, the game plays on, and at the end they are
# still there while the readable files are saved.
# Usage: UnreadableFilesKept.sh <game folder> <close-window tool>
# guards: persist platform/Files.cpp app
game_folder=$1
close_window=$2
source "$(dirname "$0")/ReliabilityCommon.bash"
start_display

write_players
rm -f "$work/Data/VazezPlayer.txt" "$work/Data/Rekord2.txt"
mkdir -p "$work/Data/VazezPlayer.txt/inside" "$work/Data/Rekord2.txt"
rm -f "$work/Data/GameState.txt"
start_game
for file in VazezPlayer.txt Rekord2.txt; do
  box=$(find_box "Error read from file") || fail "no message box for $file"
  close_box "$box"
done
window=$(game_window) || fail "no window"
wait_loaded "$window"
"$close_window" "$window"
wait_end || fail "the program ended with an error"
[ -d "$work/Data/VazezPlayer.txt/inside" ] || fail "the unreadable roster was written over"
[ -d "$work/Data/Rekord2.txt" ] || fail "the unreadable score table was written over"
[ "$(wc -l <"$work/Data/GameState.txt")" -eq 8 ] || fail "the readable settings were not saved"
[ "$(wc -l <"$work/Data/Rekord1.txt")" -eq 10 ] || fail "the readable scores were not saved"
echo "1 passed, 0 failed"
