#!/usr/bin/env bash
# The real program under Xvfb with a mouse that reports about a thousand moves a second
# over the board during an Action game: play goes on (the waiting row above the board keeps
# creeping down) and the game keeps sending new pictures.
# Usage: PointerFlood.sh <game folder> <close-window tool>
set -euo pipefail
game_folder=$1
close_window=$2
source "$(dirname "$0")/StartScreen.bash"

work=$(mktemp -d)
mover_pid=""
trap 'kill "$mover_pid" "$game_pid" "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$game_folder"/. "$work"/
rm -f "$work/Data/GameState.txt"

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 10 number <&3
export DISPLAY=":$number"

fail() { echo "FAIL: $*" >&2; exit 1; }
patch_colour() {
  import -window "$window" -crop 100x40+"$1"+"$2" +repage -resize 1x1! -depth 8 txt:- |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}
close_to() {
  read -r r1 g1 b1 <<<"$1"; read -r r2 g2 b2 <<<"$2"
  for d in $((r1 - r2)) $((g1 - g2)) $((b1 - b2)); do [ "${d#-}" -le 12 ] || return 1; done
}

(cd "$work" && SDL_AUDIODRIVER=dummy exec ./quellmar) &
game_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Quellmar$' | head -n 1) || fail "no window titled Quellmar"

# Loaded when the start screen's bottom strip is drawn; then the main menu, Action, Start.
wait_start_screen_loaded "$window" "$work/Images/Start/1.jpg" ||
  fail "the start screen never finished loading"
xdotool mousemove --window "$window" 320 240 click 1
sleep 1
xdotool mousemove --window "$window" 61 150 click 1
sleep 0.3
xdotool mousemove --window "$window" 319 247 click 1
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

# The strip above the board where the next row creeps down, every half second.
writes() { awk '/^syscw/ {print $2}' "/proc/$game_pid/io"; }
sleep 0.5
start_ns=$(date +%s%N)
start_writes=$(writes)
import -window "$window" -crop 400x30+200+30 +repage "$work/row0.png"
changed=0
for i in 1 2 3 4 5; do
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
echo "about $((moves * 1000 / (ms + 1000))) moves a second; $(((end_writes - start_writes) * 1000 / ms)) pictures a second; the waiting row moved in $changed of 5 half seconds"
[ "$changed" -ge 4 ] || fail "play stood still under the moving mouse: the waiting row moved in $changed of 5 half seconds"
[ $((end_writes - start_writes)) -ge 10 ] || fail "the game sent only $((end_writes - start_writes)) pictures in $ms ms"

"$close_window" "$window"
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the program did not end when its window closed"
wait "$game_pid" || fail "the program ended with an error"
echo "1 passed, 0 failed"
