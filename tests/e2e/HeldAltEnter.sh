#!/usr/bin/env bash
# Alt+Enter held down, under a window manager, switches the display once: the window goes
# full screen and stays so while the keys are held (their repeats reach the new window), and
# let go and pressed again, Alt+Enter brings the window back.
# Usage: HeldAltEnter.sh <game folder> <close-window tool>
# guards: platform/sdl app/WindowProc.cpp
set -euo pipefail
xvfb_screen=1920x1080x24
source "$(dirname "$0")/XvfbGame.bash" "$1"
source "$(dirname "$0")/WindowManager.bash"
source "$(dirname "$0")/ScaledFrame.bash"
close_window=$2
press_keys=${QUELLMAR_PRESS_KEYS:?the test command names the key-pressing tool}

# The ids of the game's windows, one a line.
game_windows() { xdotool search --name '^Quellmar$' 2>/dev/null | sort; }

start_scaled_game_to_menu
xdotool mousemove --window "$window" 10 10 windowfocus --sync "$window"
"$press_keys" --down Alt_L Return
wait_window_of_size "1920 1080 " || fail "held Alt+Enter did not make the window full screen"
full_screen=$window
sleep 3  # the keys held: the X server repeats Enter all the while
[ "$(game_windows)" = "$full_screen" ] ||
  fail "held Alt+Enter switched the display again (windows: $(game_windows | xargs))"
[ "$(window_size "$full_screen")" = "1920 1080 " ] || fail "the full-screen window changed size"
"$press_keys" --up Alt_L Return
wait_for_frame_patch 90 270 "$work/Images/Menu/Menu.bmp" ||
  fail "the menu is not shown in full screen"

alt_enter
wait_window_of_size "1280 960 " ||
  fail "Alt+Enter let go and pressed again did not bring the window back"
wait_for_frame_patch 90 270 "$work/Images/Menu/Menu.bmp" ||
  fail "the menu is not shown in the window again"
close_and_wait "$close_window"
echo "1 passed, 0 failed"
