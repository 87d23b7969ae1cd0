#!/usr/bin/env bash
# Kills at moments around the saves of the real program never leave a truncated or empty
# player file, and the temporary files a killed save leaves are removed at the next start.
# Usage: KillDuringSave.sh <game folder> <close-window tool>
# guards: persist platform/Files.cpp app
game_folder=$1
close_window=$2
source "$(dirname "$0")/ReliabilityCommon.bash"
start_display

fields=""
for k in $(seq 27); do fields+="$k!"; done
: >"$work/Data/VazezPlayer.txt"
for i in $(seq 10 59); do echo "3!P$i!$fields" >>"$work/Data/VazezPlayer.txt"; done

for delay in 0 0.001 0.002 0.005 0.01 0.02 0.05; do
  start_game
  window=$(game_window) || fail "no window"
  wait_loaded "$window"
  kill -TERM "$game_pid"
  sleep "$delay"
  kill -KILL "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  roster_ok "$work/Data/VazezPlayer.txt" 50 || fail "the roster is not whole after a kill $delay s in"
  for t in $(seq 9); do
    [ "$(wc -l <"$work/Data/Rekord$t.txt")" -eq 10 ] || fail "score table $t is not whole"
  done
  [ "$(wc -l <"$work/Data/GameState.txt")" -eq 8 ] || fail "the settings are not whole"
done

# What a save killed in the middle leaves, and a link planted where a temporary goes.
echo half >"$work/Data/VazezPlayer.txt.tmp-Ab12Cd"
echo half >"$work/Data/GameState.txt.tmp"
echo keep >"$work/victim"
ln -s "$work/victim" "$work/Data/Rekord1.txt.tmp"
start_game
window=$(game_window) || fail "no window"
wait_loaded "$window"
ls "$work/Data" | grep -q '\.tmp' && fail "stale temporary files stayed: $(ls "$work/Data" | grep '\.tmp')"
"$close_window" "$window"
wait_end || fail "the program ended with an error"
[ "$(cat "$work/victim")" = keep ] || fail "a save wrote through a planted link"
roster_ok "$work/Data/VazezPlayer.txt" 50 || fail "the roster is not whole"
echo "1 passed, 0 failed"
