#!/usr/bin/env bash
# The real program under Xvfb with a mouse that reports about a thousand moves a second
# over the board during an Action game: play goes on (the waiting row above the board keeps
# creeping down) and the game keeps sending new pictures.
# Usage: PointerFlood.sh <game folder> <close-window tool>
# guards: platform/sdl app
set -euo pipefail
source "$(dirname "$0")/XvfbGame.bash" "$1"
close_window=$2
mover_pid=""
trap 'kill $mover_pid $game_pid $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT

# The main menu, Action, Start game, and play once the menu has gone.
start_game_to_menu
xdotool mousemove --window "$window" 61 150 click 1
sleep 0.3
xdotool mousemove --window "$window" 319 247 click 1
wait_for_change 200 60 "$(image_patch_colour "$work/Images/Menu/Menu.bmp" 200 60)" ||
  fail "the main menu stays after Start game"
sleep 1.5

# The mouse: chains of 200 moves over the lower board, about a millisecond apart.
(
  k=0
  while :; do
    args=()
    for i in $(seq 0 199); do
      args+=(mousemove --window "$window" $((200 + ((k + i) * 7) % 400)) $((300 + ((k + i) * 3) % 140)) sleep 0.0005)
    done
    xdotool "${args[@]}" 2>/dev/null
    k=$((k + 200))
    echo "$k" > "$work/moves"
  done
) &
mover_pid=$!

# The strip above the board where the next row creeps down, every half second for four
# seconds. The row steps about every 600 ms (the first step of a row takes 800 ms), so a
# game that keeps playing changes the strip in nearly every one (a look takes a while too),
# a stopped one in hardly any.
writes() { awk '/^syscw/ {print $2}' "/proc/$game_pid/io"; }
sleep 0.5
start_ns=$(date +%s%N)
start_writes=$(writes)
import -window "$window" -crop 400x30+200+30 +repage "$work/row0.png"
changed=0
for i in $(seq 8); do
  sleep 0.5
  import -window "$window" -crop 400x30+200+30 +repage "$work/row$i.png"
  differing=$(compare -metric AE "$work/row$((i - 1)).png" "$work/row$i.png" null: 2>&1 || true)
  [ "${differing%% *}" != 0 ] && changed=$((changed + 1))
done
end_writes=$(writes)
ms=$((($(date +%s%N) - start_ns) / 1000000))
kill "$mover_pid" 2>/dev/null || true
wait "$mover_pid" 2>/dev/null || true
mover_pid=""
moves=$(cat "$work/moves" 2>/dev/null || echo 0)
echo "about $((moves * 1000 / (ms + 1000))) moves a second; $(((end_writes - start_writes) * 1000 / ms)) pictures a second; the waiting row moved in $changed of 8 half seconds"
[ "$changed" -ge 5 ] || fail "play stood still under the moving mouse: the waiting row moved in $changed of 8 half seconds"
# Play changes the picture at nearly every pass (about 70 a second here, even when loaded);
# a game that lets the moves hold its passes back sends a handful.
[ $(((end_writes - start_writes) * 1000 / ms)) -ge 25 ] ||
  fail "the game sent only $((end_writes - start_writes)) pictures in $ms ms"

"$close_window" "$window"
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the program did not end when its window closed"
wait "$game_pid" || fail "the program ended with an error"
echo "1 passed, 0 failed"
