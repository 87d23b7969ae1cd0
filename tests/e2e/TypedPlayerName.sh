#!/usr/bin/env bash
# A new player's name is what the player types on the real keyboard: the cursor, editing and
# function keys pressed between the letters write nothing, a refused "!" neither, and the
# roster saved when the player is added holds exactly the typed name, in capitals.
# Usage: TypedPlayerName.sh <game folder> <close-window tool>
# guards: platform/sdl screens app
set -euo pipefail
source "$(dirname "$0")/XvfbGame.bash" "$1"
source "$(dirname "$0")/ScaledFrame.bash"
close_window=$2
roster=$work/Data/VazezPlayer.txt

start_game_to_menu
xdotool mousemove --window "$window" 319 318 click 1  # Choose player
wait_for_patch 20 150 "$work/Images/ChoosePlayer/ChoosePlayer.jpg" 20 150 ||
  fail "no player list after Choose player"
xdotool mousemove --window "$window" 488 381 click 1  # New player
wait_for_patch 180 150 "$work/Images/Warnings/NewPlayer.jpg" 10 10 ||
  fail "no new-player dialog after New player"
xdotool windowfocus --sync "$window"
xdotool type --delay 40 "an"
xdotool key --delay 40 Left Up Right Down Home End Delete Insert Prior F1 F12 exclam
xdotool type --delay 40 "nE"
xdotool key Return
for _ in $(seq 60); do
  grep -q '!ANNE!' "$roster" 2>/dev/null && break
  sleep 0.25
done
grep -q '!ANNE!' "$roster" 2>/dev/null ||
  fail "the roster does not hold the typed name ANNE: $(head -c 80 "$roster" 2>/dev/null)"
close_and_wait "$close_window"
echo "1 passed, 0 failed"
