#!/usr/bin/env bash
# Alt+Enter in the main menu switches the window to full screen and back, the menu shown
# all the while, and the settings keep the form the game was left in.
# Usage: AltEnterFullScreen.sh <game folder> <close-window tool>
# guards: platform/sdl app persist/Settings.cpp
set -euo pipefail
xvfb_screen=1920x1080x24
source "$(dirname "$0")/XvfbGame.bash" "$1"
source "$(dirname "$0")/ScaledFrame.bash"
close_window=$2


start_scaled_game_to_menu
alt_enter
wait_window_of_size "1920 1080 " || fail "Alt+Enter did not make the window full screen"
wait_for_frame_patch 90 270 "$work/Images/Menu/Menu.bmp" ||
  fail "the menu is not shown in full screen"
# Scaled to the desktop's height, 1440 x 1080 between black bars from x 240.
shot=$work/full.png
import -window "$window" "$shot"
column_colour() {  # x
  convert "$shot" -crop "5x600+$1+300" +repage -resize '1x1!' -depth 8 txt:- |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}
close_to "$(column_colour 234)" "0 0 0" && ! close_to "$(column_colour 241)" "0 0 0" &&
  ! close_to "$(column_colour 1674)" "0 0 0" && close_to "$(column_colour 1681)" "0 0 0" ||
  fail "the full-screen frame is not 1440 pixels wide from x 240"

alt_enter
wait_window_of_size "1280 960 " || fail "Alt+Enter did not bring the window back"
wait_for_frame_patch 90 270 "$work/Images/Menu/Menu.bmp" ||
  fail "the menu is not shown in the window again"

alt_enter
wait_window_of_size "1920 1080 " || fail "a second Alt+Enter did not make the window full screen"
close_and_wait "$close_window"
[ "$(sed -n 8p "$work/Data/GameState.txt")" = "0" ] ||
  fail "the settings do not remember full screen"
echo "1 passed, 0 failed"
