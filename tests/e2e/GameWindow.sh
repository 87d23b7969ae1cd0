#!/usr/bin/env bash
# The real program under Xvfb: it opens its window, shows the start picture, then the main
# menu after a click, and writes its settings when the window is closed.
# Usage: GameWindow.sh <game folder> <close-window tool>
# guards: platform/sdl app persist/Settings.cpp
set -euo pipefail
source "$(dirname "$0")/XvfbGame.bash" "$1"
close_window=$2

(cd "$work" && SDL_AUDIODRIVER=dummy exec ./quellmar) &
game_pid=$!

window=$(timeout 20 xdotool search --sync --name '^Quellmar$' | head -n 1) || fail "no window titled Quellmar"
geometry=$(xwininfo -id "$window" | sed -n 's/.*Width: \([0-9]*\).*/\1/p;s/.*Height: \([0-9]*\).*/\1/p' | tr '\n' x)
[ "$geometry" = "640x480x" ] || fail "client area is $geometry, not 640x480"

# The start picture, first behind the progress bar and, once everything has loaded, with
# its bottom strip drawn at y 410.
sleep 1
start=$(patch_colour 270 100)
close_to "$start" "$(image_patch_colour "$work/Images/Start/1.jpg" 270 100)" ||
  fail "the start picture is not shown (window $start)"
wait_start_screen_loaded "$window" "$work/Images/Start/1.jpg" ||
  fail "the start screen's strip never appeared"

xdotool mousemove --window "$window" 320 240 click 1
# The menu's dark corner alone looks like the start picture's; its gem pile does not.
pile=$(image_patch_colour "$work/Images/Menu/Menu.bmp" 90 270)
for _ in $(seq 60); do
  close_to "$(patch_colour 90 270)" "$pile" && break
  sleep 0.25
done
menu=$(patch_colour 20 20)
close_to "$(patch_colour 90 270)" "$pile" &&
  close_to "$menu" "$(image_patch_colour "$work/Images/Menu/Menu.bmp" 20 20)" ||
  fail "the main menu is not shown after a click (window $menu)"

"$close_window" "$window"
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the program did not end when its window closed"
wait "$game_pid" || fail "the program ended with an error"
[ -f "$work/Data/GameState.txt" ] || fail "the settings were not written"
[ "$(wc -l < "$work/Data/GameState.txt")" -eq 8 ] || fail "the settings file has not eight lines"
echo "1 passed, 0 failed"
