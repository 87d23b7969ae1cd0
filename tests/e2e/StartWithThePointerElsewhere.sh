#!/usr/bin/env bash
# A game started while the pointer rests outside its window still becomes the active window
# and loads, as a newly opened program does on any desktop: without a window manager nothing
# else would ever give it the focus it waits for before loading.
# Usage: StartWithThePointerElsewhere.sh <game folder> <close-window tool>
# guards: platform/sdl app
set -euo pipefail
source "$(dirname "$0")/XvfbGame.bash" "$1"
close_window=$2

xdotool mousemove 1000 740  # the window opens at the top left, 640 x 480
(cd "$work" && SDL_AUDIODRIVER=dummy exec ./quellmar) &
game_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Quellmar$' | head -n 1) ||
  fail "no window titled Quellmar"
wait_start_screen_loaded "$window" "$work/Images/Start/1.jpg" ||
  fail "the game never loaded with the pointer outside its window"

"$close_window" "$window"
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the program did not end when its window closed"
echo "1 passed, 0 failed"
