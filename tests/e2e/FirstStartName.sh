#!/usr/bin/env bash
# The first start offers the login name in the new-player dialog over the main menu; Enter
# makes it the current player, saved, and the next start goes straight to the menu.
# Usage: FirstStartName.sh <game folder> <close-window tool>
# guards: platform/sdl screens app persist
set -euo pipefail
source "$(dirname "$0")/XvfbGame.bash" "$1"
source "$(dirname "$0")/ScaledFrame.bash"
close_window=$2
rm -f "$work/Data/Preferences.txt"  # a first start
# The login name as a name holds it: capitals, no "!" nor anything beyond plain ASCII, at most
# eleven characters.
offered=$(id -un | LC_ALL=C tr -cd ' -~' | tr -d '!' | tr a-z A-Z | cut -c1-11)
[ -n "$offered" ] || fail "no login name to offer"

start_game_past_start_screen
wait_for_patch 180 150 "$work/Images/Warnings/NewPlayer.jpg" 10 10 ||
  fail "no new-player dialog at the first start"
xdotool windowfocus --sync "$window"
xdotool key Return
for _ in $(seq 60); do
  grep -qx "$offered" "$work/Data/GameState.txt" 2>/dev/null && break
  sleep 0.25
done
grep -qF "!$offered!" "$work/Data/VazezPlayer.txt" ||
  fail "the roster does not hold $offered: $(head -c 80 "$work/Data/VazezPlayer.txt")"
grep -qx "$offered" "$work/Data/GameState.txt" || fail "$offered is not the current player"
close_and_wait "$close_window"

# The next start: the menu takes a click on Choose player, with no dialog in the way.
start_game_to_menu
xdotool mousemove --window "$window" 319 318 click 1
wait_for_patch 20 150 "$work/Images/ChoosePlayer/ChoosePlayer.jpg" 20 150 ||
  fail "the second start did not go straight to the menu"
close_and_wait "$close_window"
echo "1 passed, 0 failed"
