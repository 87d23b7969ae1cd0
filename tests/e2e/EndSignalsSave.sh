#!/usr/bin/env bash
# The real program ends through its ordinary save on a hang-up, an interrupt and a
# termination: every time the settings are written anew and the players are kept.
# Usage: EndSignalsSave.sh <game folder> <close-window tool>
# guards: platform/sdl app persist
game_folder=$1
close_window=$2
source "$(dirname "$0")/ReliabilityCommon.bash"
start_display

for signal in HUP INT TERM; do
  write_players
  rm -f "$work/Data/GameState.txt"
  start_game
  window=$(game_window) || fail "no window"
  wait_loaded "$window"
  kill -s "$signal" "$game_pid"
  wait_end || fail "SIG$signal: the program ended with an error"
  [ -f "$work/Data/GameState.txt" ] || fail "SIG$signal: the settings were not saved"
  [ "$(wc -l <"$work/Data/GameState.txt")" -eq 8 ] || fail "SIG$signal: the settings are not whole"
  roster_ok "$work/Data/VazezPlayer.txt" 3 || fail "SIG$signal: the players were not kept"
  grep -q '^3!Bob!1!2!3!' "$work/Data/VazezPlayer.txt" || fail "SIG$signal: progress lost"
done
echo "1 passed, 0 failed"
