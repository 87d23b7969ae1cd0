#!/usr/bin/env bash
# The window opens where the player left it, at the size they gave it: moved and resized in
# one run, it comes back so in the next; a damaged memory of it gives the default window,
# centred.
# Usage: WindowPlaceRemembered.sh <game folder> <close-window tool>
# guards: platform/sdl app
set -euo pipefail
xvfb_screen=1920x1080x24
source "$(dirname "$0")/XvfbGame.bash" "$1"
source "$(dirname "$0")/ScaledFrame.bash"
close_window=$2

place() {  # window: "x y width height"
  xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *\(-*[0-9]*\).*/\1/p;
    s/.*Absolute upper-left Y: *\(-*[0-9]*\).*/\1/p;s/.*Width: \([0-9]*\).*/\1/p;
    s/.*Height: \([0-9]*\).*/\1/p' | tr '\n' ' '
}
wait_place() {  # "x y width height "
  for _ in $(seq 40); do [ "$(place "$window")" = "$1" ] && return 0; sleep 0.25; done
  return 1
}

rm -f "$work/Data/Window.txt"
start_scaled_game_to_menu
wait_place "320 60 1280 960 " || fail "the first window is at $(place "$window"), not centred at 1280 x 960"
xdotool windowmove "$window" 100 50 windowsize "$window" 1000 800
wait_place "100 50 1000 800 " || fail "the window did not move and shrink"
close_and_wait "$close_window"
[ "$(cat "$work/Data/Window.txt")" = "$(printf '100\n50\n1000\n800\n0')" ] ||
  fail "the window file holds: $(cat "$work/Data/Window.txt")"

start_scaled_game_to_menu
wait_place "100 50 1000 800 " || fail "the second run's window is at $(place "$window")"
close_and_wait "$close_window"

printf '100\n50\nwide\n800\n0\n' > "$work/Data/Window.txt"
start_scaled_game_to_menu
wait_place "320 60 1280 960 " || fail "with a damaged file the window is at $(place "$window")"
close_and_wait "$close_window"
[ "$(wc -l < "$work/Data/GameState.txt")" -eq 8 ] || fail "the settings file has not eight lines"
echo "1 passed, 0 failed"
