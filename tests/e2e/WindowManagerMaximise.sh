#!/usr/bin/env bash
# Under a window manager: the maximised window shows the frame scaled with its buttons still
# answering, comes back maximised at the next start, and a message box appears over the game
# window, centred across it (and, as dialogs go, a third of the way down).
# Usage: WindowManagerMaximise.sh <game folder> <close-window tool>
# guards: platform/sdl app
set -euo pipefail
xvfb_screen=1920x1080x24
source "$(dirname "$0")/XvfbGame.bash" "$1"
source "$(dirname "$0")/ScaledFrame.bash"
close_window=$2

source "$(dirname "$0")/WindowManager.bash"

maximised() { xprop -id "$window" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_VERT'; }
# Larger than the 1280 x 960 default in both directions: what a maximised window gets here.
fills_the_screen() {
  local w h
  read -r w h <<<"$(window_size "$window")"
  [ "$w" -gt 1800 ] && [ "$h" -gt 980 ]
}

rm -f "$work/Data/Window.txt"
start_scaled_game_to_menu
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
for _ in $(seq 40); do fills_the_screen && break; sleep 0.25; done
fills_the_screen || fail "the window was not maximised: $(window_size "$window")"
wait_for_frame_patch 90 270 "$work/Images/Menu/Menu.bmp" &&
  wait_for_frame_patch 400 300 "$work/Images/Menu/Menu.bmp" ||
  fail "the menu is not shown scaled in the maximised window"
click_frame 485 377  # Options
wait_for_frame_patch 90 270 "$work/Images/Options/Options.jpg" ||
  fail "a click on the Options button in the maximised window did not open the options"
close_and_wait "$close_window"
[ "$(sed -n 5p "$work/Data/Window.txt")" = 1 ] ||
  fail "the window file does not remember the maximised window: $(cat "$work/Data/Window.txt")"

start_scaled_game_to_menu
for _ in $(seq 40); do maximised && fills_the_screen && break; sleep 0.25; done
maximised && fills_the_screen || fail "the window did not come back maximised: $(window_size "$window")"
close_and_wait "$close_window"

# A box from the running game: the roster cannot be saved when the window closes (the game
# runs as an unprivileged user, since root writes anywhere).
rm -f "$work/Data/Window.txt"
chmod -R a+rX "$work"
chmod 555 "$work/Data"
chmod 444 "$work"/Data/*
user=()
[ "$(id -u)" -eq 0 ] && user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
(cd "$work" && SDL_AUDIODRIVER=dummy exec "${user[@]}" ./quellmar) &
game_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Quellmar$' | head -n 1) || fail "no window"
wait_frame_loaded "$work/Images/Start/1.jpg" || fail "loading never ended"
place() {  # window: "x y width height" on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
# Away from the middle of the screen, where a box without a parent would appear too.
xdotool windowmove "$window" 20 20
for _ in $(seq 40); do read -r gx gy gw gh <<<"$(place "$window")"; [ "$gx" -lt 200 ] && break; sleep 0.25; done
[ "$gx" -lt 200 ] || fail "the window did not move: it is at $gx, $gy"
"$close_window" "$window"
box=
for _ in $(seq 300); do
  box=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Error write to file".*/\1/p' | head -n 1)
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || fail "no message box for the failed save"
# The window manager places a new window after it is mapped: until then it may stand
# anywhere, so its place is looked at until it is over the game window (up to 15 s).
over_the_window() {
  read -r bx by bw bh <<<"$(place "$box")"
  local middle=$((bx + bw / 2 - gx - gw / 2))
  [ "${middle#-}" -le 20 ] && [ "$by" -ge "$gy" ] && [ "$by" -le $((gy + gh / 2)) ]
}
for _ in $(seq 60); do over_the_window && break; sleep 0.25; done
over_the_window || fail "the box at ($bx, $by), $bw wide, is not centred across the upper half" \
  "of the window at ($gx, $gy), $gw x $gh"
"$close_window" "$box" --wait 30 || fail "the message box did not close"
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the program did not end"
echo "1 passed, 0 failed"
