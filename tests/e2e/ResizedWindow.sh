#!/usr/bin/env bash
# The window opens at twice the frame's size on a 1920 x 1080 desktop; made larger, the
# frame fills it between black bars, and a click on a button still hits that button.
# Usage: ResizedWindow.sh <game folder> <close-window tool>
# guards: platform/sdl app
set -euo pipefail
xvfb_screen=1920x1080x24
source "$(dirname "$0")/XvfbGame.bash" "$1"
source "$(dirname "$0")/ScaledFrame.bash"
close_window=$2

start_scaled_game_to_menu
[ "$(window_size "$window")" = "1280 960 " ] || fail "the window is $(window_size "$window"), not 1280 960"

# Wider than the frame's shape and not a whole multiple: 1700 x 1000 shows the frame at
# 1333 x 1000 from x 183, blended.
xdotool windowsize "$window" 1700 1000
for _ in $(seq 40); do [ "$(window_size "$window")" = "1700 1000 " ] && break; sleep 0.25; done
[ "$(window_size "$window")" = "1700 1000 " ] || fail "the window did not grow"
wait_for_frame_patch 90 270 "$work/Images/Menu/Menu.bmp" &&
  wait_for_frame_patch 400 300 "$work/Images/Menu/Menu.bmp" ||
  fail "the menu is not shown scaled to the larger window"
shot=$work/large.png
import -window "$window" "$shot"
for bar in "0 0" "1517 960" "60 500"; do
  read -r x y <<<"$bar"
  colour=$(convert "$shot" -crop "100x40+$x+$y" +repage -resize '1x1!' -depth 8 txt:- |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p')
  [ "$x" -lt 183 ] || [ "$x" -ge 1517 ] || fail "test error: $bar is no bar"
  close_to "$colour" "0 0 0" || fail "the bar at $bar is not black ($colour)"
done
# The frame's left edge at window x 183: black up to it, the menu's dark blue from it.
left=$(convert "$shot" -crop 5x400+178+300 +repage -resize '1x1!' -depth 8 txt:- |
  sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p')
right=$(convert "$shot" -crop 5x400+184+300 +repage -resize '1x1!' -depth 8 txt:- |
  sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p')
close_to "$left" "0 0 0" && ! close_to "$right" "0 0 0" ||
  fail "the frame does not start at the left bar's edge ($left, then $right)"

# The Options button, at frame pixel (485, 377): the options screen opens.
click_frame 485 377
wait_for_frame_patch 90 270 "$work/Images/Options/Options.jpg" ||
  fail "a click on the Options button in the larger window did not open the options"

close_and_wait "$close_window"
echo "1 passed, 0 failed"
