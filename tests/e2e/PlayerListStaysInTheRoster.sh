#!/usr/bin/env bash
# A stored player list view beyond the last full page of the roster (a settings file older
# than the roster, or damaged) is shown as the list can show it: on the real program,
# Choose player, Down as far as it goes and OK make the last player current, and what the
# game saves names that player.
# Usage: PlayerListStaysInTheRoster.sh <game folder> <close-window tool>
# guards: persist screens
game_folder=$1
close_window=$2
source "$(dirname "$0")/ReliabilityCommon.bash"
start_display

# The mean colour of a patch of a picture, as patch_colour gives it for the window.
picture_colour() {
  convert "$1" -crop 100x40+"$2"+"$3" +repage -resize 1x1! -depth 8 txt:- |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}
# Waits (up to a minute) until the window shows the picture's patch at (90, 270), where the
# main menu and the player list differ.
wait_for_screen() {  # window picture
  local want
  want=$(picture_colour "$2" 90 270)
  for _ in $(seq 240); do
    close_to "$(patch_colour "$1" 90 270)" "$want" && return 0
    sleep 0.25
  done
  fail "the screen of $2 never showed"
}

# Starts the game on the roster and settings, opens the player list, presses Down the given
# number of times, confirms with OK and closes the game.
choose_after_downs() {  # downs
  start_game
  local window
  window=$(game_window) || fail "no window"
  wait_loaded "$window"
  xdotool mousemove --window "$window" 320 240 click 1
  wait_past_start_screen "$window"
  wait_for_screen "$window" "$work/Images/Menu/Menu.bmp"
  xdotool mousemove --window "$window" 319 318 click 1  # Choose player
  wait_for_screen "$window" "$work/Images/ChoosePlayer/ChoosePlayer.jpg"
  for _ in $(seq "$1"); do xdotool key --window "$window" Down; done
  xdotool mousemove --window "$window" 319 425 click 1  # OK
  wait_for_screen "$window" "$work/Images/Menu/Menu.bmp"
  "$close_window" "$window"
  wait_end || fail "the program ended with an error"
}

# What the game saved: the settings' view and current player as wanted, the roster and the
# Action scores as they were.
check_saved() {  # "top row name " case
  [ "$(sed -n 1,3p "$work/Data/GameState.txt" | tr '\n' ' ')" = "$1" ] ||
    fail "$2: the settings were saved as $(tr '\n' ' ' <"$work/Data/GameState.txt")"
  cmp -s "$work/Data/VazezPlayer.txt" "$work/roster-before.txt" || fail "$2: the roster changed"
  cmp -s "$work/Data/Rekord1.txt" "$work/scores-before.txt" || fail "$2: the scores changed"
}
cp "$work/Data/Rekord1.txt" "$work/scores-before.txt"

# Fifty players, the view stored at the 48th.
zeros=$(printf '0!%.0s' $(seq 27))
: >"$work/Data/VazezPlayer.txt"
for i in $(seq 50); do
  name="P$i"
  echo "${#name}!$name!$zeros" >>"$work/Data/VazezPlayer.txt"
done
cp "$work/Data/VazezPlayer.txt" "$work/roster-before.txt"
printf '48\n0\nP48\n1\n1\n40\n50\n1\n' >"$work/Data/GameState.txt"
choose_after_downs 6
check_saved "44 6 P50 " "50 players"

# Three players with progress, the view stored with the third as the list's top.
write_players
cp "$work/Data/VazezPlayer.txt" "$work/roster-before.txt"
printf '3\n0\nCid\n1\n1\n40\n50\n1\n' >"$work/Data/GameState.txt"
choose_after_downs 2
check_saved "1 2 Cid " "3 players"
echo "1 passed, 0 failed"
