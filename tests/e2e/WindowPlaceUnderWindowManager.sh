#!/usr/bin/env bash
# Under a window manager, which frames the window with a title bar and borders, the window
# comes back where it was to the pixel: after ten switches to full screen and back, after
# ten restarts, and when un-maximised, also after a start maximised. The file keeps the
# frame's place, and a remembered place whose frame would hang off the desktop opens with
# the whole frame on it, and stays there.
# Usage: WindowPlaceUnderWindowManager.sh <game folder> <close-window tool>
# guards: platform/sdl app
set -euo pipefail
xvfb_screen=1920x1080x24
source "$(dirname "$0")/XvfbGame.bash" "$1"
source "$(dirname "$0")/ScaledFrame.bash"
source "$(dirname "$0")/WindowManager.bash"
close_window=$2

# The window as the player sees it: "x y width height decoration", the top-left of its
# frame, the client area's size, and the frame's extents beyond it ("left right top bottom"
# as the window manager tells them), or "unframed" until it has framed the window.
outer_place() {
  local extents x y w h left right top bottom
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
  [ -n "$extents" ] || { echo unframed; return; }
  read -r left right top bottom <<<"$extents"
  read -r x y w h <<<"$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $4}
    /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2}
    END {print x, y, w, h}')"
  echo $((x - left)) $((y - top)) "$w" "$h" "$left $right $top $bottom"
}
# Waits up to 20 s for the frame at "x y", the client area "width height" large.
wait_outer_place() {  # "x y width height"
  for _ in $(seq 80); do
    [[ "$(outer_place)" == "$1 "* ]] && return 0
    sleep 0.25
  done
  return 1
}
place_file() { tr '\n' ' ' <"$work/Data/Window.txt"; }
maximised() { xprop -id "$window" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_VERT'; }
wait_maximised() {  # yes | no
  for _ in $(seq 80); do
    if maximised; then [ "$1" = yes ] && return 0; else [ "$1" = no ] && return 0; fi
    sleep 0.25
  done
  return 1
}

home="200 100 1000 800"
printf '200\n100\n1000\n800\n0\n' >"$work/Data/Window.txt"
start_scaled_game_to_menu
wait_outer_place "$home" || fail "the window's frame opened at $(outer_place), not at $home"
read -r _ _ _ _ left _ top bottom <<<"$(outer_place)"
[ $((left + top)) -gt 0 ] || fail "test error: the window manager put no frame around the window"

for trip in $(seq 10); do
  alt_enter
  wait_window_of_size "1920 1080 " || fail "round trip $trip: Alt+Enter did not make it full screen"
  wait_for_frame_patch 90 270 "$work/Images/Menu/Menu.bmp" ||
    fail "round trip $trip: the menu is not shown in full screen"
  alt_enter
  wait_window_of_size "1000 800 " || fail "round trip $trip: Alt+Enter did not bring the window back"
  wait_outer_place "$home" || fail "round trip $trip: the window came back at $(outer_place), not $home"
  wait_for_frame_patch 90 270 "$work/Images/Menu/Menu.bmp" ||
    fail "round trip $trip: the menu is not shown in the window again"
done
close_and_wait "$close_window"
[ "$(place_file)" = "200 100 1000 800 0 " ] ||
  fail "after the round trips the window file holds $(place_file)"

for run in $(seq 10); do
  start_scaled_game_to_menu
  wait_outer_place "$home" || fail "start $run: the window opened at $(outer_place), not $home"
  close_and_wait "$close_window"
  [ "$(place_file)" = "200 100 1000 800 0 " ] || fail "start $run: the window file holds $(place_file)"
done

# Maximised and back, in one run and then from a start maximised.
start_scaled_game_to_menu
wait_outer_place "$home" || fail "the window opened at $(outer_place), not $home"
# Several times: the window manager changes the frame as it maximises, and the game must not
# take the maximised place for one to fit the window to.
for cycle in $(seq 5); do
  wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
  wait_maximised yes || fail "cycle $cycle: the window was not maximised"
  wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
  wait_maximised no || fail "cycle $cycle: the window stayed maximised"
  wait_outer_place "$home" || fail "cycle $cycle: un-maximised, the window is at $(outer_place), not $home"
done
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
wait_maximised yes || fail "the window was not maximised again"
close_and_wait "$close_window"
[ "$(place_file)" = "200 100 1000 800 1 " ] || fail "maximised, the window file holds $(place_file)"
start_scaled_game_to_menu
wait_maximised yes || fail "the window did not come back maximised"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
wait_maximised no || fail "the window started maximised stayed maximised"
wait_outer_place "$home" || fail "started maximised and un-maximised, it is at $(outer_place), not $home"
close_and_wait "$close_window"
[ "$(place_file)" = "200 100 1000 800 0 " ] || fail "un-maximised, the window file holds $(place_file)"

# Remembered with its client area on the desktop but the frame's bottom below it: the frame
# is lifted until its bottom edge is the desktop's, and opens there again.
lifted="200 $((1080 - 800 - top - bottom)) 1000 800"
printf '200\n300\n1000\n800\n0\n' >"$work/Data/Window.txt"
for run in 1 2; do
  start_scaled_game_to_menu
  wait_outer_place "$lifted" || fail "start $run low down: the frame is at $(outer_place), not $lifted"
  close_and_wait "$close_window"
  [ "$(place_file)" = "$lifted 0 " ] || fail "start $run low down: the window file holds $(place_file)"
done
echo "1 passed, 0 failed"
