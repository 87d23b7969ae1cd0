# Shared by end-to-end scripts: a copy of the game folder started on an Xvfb display of its
# own (no window manager), and helpers that read the window's colours.
# Source it with the game folder in $1; it sets work, window and game_pid.

source "$(dirname "${BASH_SOURCE[0]}")/StartScreen.bash"
game_folder=$1
work=$(mktemp -d)
game_pid=
xvfb_pid=
trap 'kill $game_pid $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$game_folder"/. "$work"/
rm -f "$work/Data/GameState.txt"
# The first start's question for a name is answered: the scripts start from the main menu.
echo "first-start-done = true" >"$work/Data/Preferences.txt"

# A display of our own: Xvfb picks a free number and writes it to the pipe.
# It never resets: by default the server restarts itself when its last client leaves, and a
# game started in that moment has its connection dropped.
exec 3<> <(:)
# A script may set xvfb_screen before sourcing this for a larger desktop (a larger window).
Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 10 number <&3
export DISPLAY=":$number"

fail() { echo "FAIL: $*" >&2; exit 1; }
# The mean colour of a 100 x 40 patch of the window, as "r g b" in 0 ... 255.
patch_colour() {
  import -window "$window" -crop 100x40+"$1"+"$2" +repage -resize 1x1! -depth 8 txt:- |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}
image_patch_colour() {
  convert "$1" -crop 100x40+"$2"+"$3" +repage -resize 1x1! -depth 8 txt:- |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}
close_to() {  # two "r g b" colours within 12 per channel
  read -r r1 g1 b1 <<<"$1"; read -r r2 g2 b2 <<<"$2"
  for d in $((r1 - r2)) $((g1 - g2)) $((b1 - b2)); do [ "${d#-}" -le 12 ] || return 1; done
}
# Waits until the window's patch at (x, y) shows the picture's patch at (px, py): up to
# 60 looks, a quarter of a second apart (at least 15 s), unless told how many.
wait_for_patch() {  # x y picture px py [looks]
  local want
  want=$(image_patch_colour "$3" "$4" "$5")
  for _ in $(seq "${6:-60}"); do
    close_to "$(patch_colour "$1" "$2")" "$want" && return 0
    sleep 0.25
  done
  return 1
}

# Waits up to 15 s until the window's patch at (x, y) no longer shows the colour "r g b".
wait_for_change() {  # x y colour
  for _ in $(seq 60); do
    close_to "$(patch_colour "$1" "$2")" "$3" || return 0
    sleep 0.25
  done
  return 1
}

# Starts the game and clicks its start screen once everything has loaded.
start_game_past_start_screen() {
  (cd "$work" && SDL_AUDIODRIVER=dummy exec ./quellmar) &
  game_pid=$!
  window=$(timeout 20 xdotool search --sync --name '^Quellmar$' | head -n 1) ||
    fail "no window titled Quellmar"
  wait_start_screen_loaded "$window" "$work/Images/Start/1.jpg" || fail "loading never ended"
  xdotool mousemove --window "$window" 320 240 click 1
}

# Starts the game and waits for its main menu, reached by a click on the start screen once
# everything has loaded. The start screen shows the strip below the start picture where the
# loading bar was; a click while the images still load is not heard.
start_game_to_menu() {
  start_game_past_start_screen
  # The menu's dark corner alone looks like the start picture's; its gem pile does not.
  wait_for_patch 90 270 "$work/Images/Menu/Menu.bmp" 90 270 &&
    wait_for_patch 20 20 "$work/Images/Menu/Menu.bmp" 20 20 || fail "no main menu after a click"
  sleep 0.3  # the menu takes no press in the quarter second after the start screen
}
