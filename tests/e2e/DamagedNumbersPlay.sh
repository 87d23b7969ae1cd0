#!/usr/bin/env bash
# Player files holding numbers far out of range (progress beyond 32 bits or negative, not a
# number, volumes beyond the sliders) start the real program, which closes as usual and
# saves them brought into range.
# Usage: DamagedNumbersPlay.sh <game folder> <close-window tool>
# guards: persist app
game_folder=$1
close_window=$2
source "$(dirname "$0")/ReliabilityCommon.bash"
start_display

zeros=$(printf '0!%.0s' $(seq 26))
{
  echo "3!Ann!2147483648!$zeros"
  echo "3!Bob!-2000000000!$zeros"
  echo "3!Cid!abc!$zeros"
  echo "3!Dee!!$zeros"
  echo "3!Eve!99!$zeros"
} >"$work/Data/VazezPlayer.txt"
printf '1\n0\nAnn\n3\n9\n2147483647\n-2147483648\n1\n' >"$work/Data/GameState.txt"
start_game
window=$(game_window) || fail "no window"
wait_loaded "$window"
xdotool mousemove --window "$window" 320 240 click 1
wait_past_start_screen "$window"
"$close_window" "$window"
wait_end || fail "the program ended with an error"
[ "$(cut -d'!' -f3 "$work/Data/VazezPlayer.txt" | tr '\n' ' ')" = "0 0 0 0 50 " ] ||
  fail "progress saved as $(cut -d'!' -f3 "$work/Data/VazezPlayer.txt" | tr '\n' ' ')"
[ "$(sed -n 4,7p "$work/Data/GameState.txt" | tr '\n' ' ')" = "3 1 143 0 " ] ||
  fail "settings saved as $(tr '\n' ' ' <"$work/Data/GameState.txt")"
echo "1 passed, 0 failed"
