#!/usr/bin/env bash
# A click that brings the window back to the foreground acts at once, as in any desktop game:
# the press is not swallowed as a mere focusing click. Quit on the main menu acts only on a
# release that follows a press on it, so it shows whether the press arrived.
# Usage: FocusClickThrough.sh <game folder> <close-window tool>
# guards: platform/sdl app
set -euo pipefail
source "$(dirname "$0")/XvfbGame.bash" "$1"
close_window=$2

start_game_to_menu
menu=$(image_patch_colour "$work/Images/Menu/Menu.bmp" 20 20)

# Focus elsewhere (the root window), let the game see it, then focus the game and click Quit
# at once: the press comes within a few milliseconds of the focus.
root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
xdotool windowfocus --sync "$root"
sleep 0.5
xdotool mousemove --window "$window" 319 437 windowfocus --sync "$window" click 1
wait_for_change 20 20 "$menu" ||
  fail "the focusing click on Quit did not act: no quit dialog over the menu"

"$close_window" "$window"
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the program did not end when its window closed"
echo "1 passed, 0 failed"
