# Sourced by end-to-end scripts whose window is not 640 x 480: where the frame lies in the
# window (letterboxed, as the game lays it out), screenshots of the frame brought back to
# 640 x 480, and clicks at frame pixels. Needs $window (XvfbGame.bash sets it).

window_size() {  # window: "width height"
  xwininfo -id "$1" | sed -n 's/.*Width: \([0-9]*\).*/\1/p;s/.*Height: \([0-9]*\).*/\1/p' | tr '\n' ' '
}

# Alt+Enter pressed on the keyboard, as a player does, with the keyboard's focus in the game
# window. The game replaces its window at the press; the keys' releases then go to the new
# one (tests/e2e/PressKeys.cpp says why xdotool's keys cannot be used here).
alt_enter() {
  xdotool mousemove --window "$window" 10 10 windowfocus --sync "$window"
  "${QUELLMAR_PRESS_KEYS:?the test command names the key-pressing tool}" Alt_L Return
}

# The game window (a new one after each switch) once it has the given size.
wait_window_of_size() {  # "width height "
  for _ in $(seq 80); do
    for id in $(xdotool search --name '^Quellmar$' 2>/dev/null); do
      [ "$(window_size "$id" 2>/dev/null)" = "$1" ] && window=$id && return 0
    done
    sleep 0.25
  done
  return 1
}

# The frame's rectangle in a window of the given size: "x y width height".
frame_area() {  # width height
  local w=$1 h=$2 fw fh
  if [ $((w * 480)) -le $((h * 640)) ]; then fw=$w; fh=$((w * 480 / 640))
  else fw=$((h * 640 / 480)); fh=$h; fi
  echo $(((w - fw) / 2)) $(((h - fh) / 2)) "$fw" "$fh"
}

# The frame as the window shows it now, scaled back to 640 x 480, into a PNG file.
frame_shot() {  # file
  local x y w h
  read -r x y w h <<<"$(frame_area $(window_size "$window"))"
  import -window "$window" -crop "${w}x${h}+${x}+${y}" +repage -resize '640x480!' "$1"
}

# The mean colour of the 100 x 40 patch at frame pixel (x, y), as "r g b".
frame_patch_colour() {  # x y
  local shot
  shot=$(mktemp --suffix=.png)
  frame_shot "$shot"
  image_patch_colour "$shot" "$1" "$2"
  rm -f "$shot"
}

# Waits up to 15 s until the frame's patch at (x, y) shows the picture's patch at (x, y).
wait_for_frame_patch() {  # x y picture
  local want
  want=$(image_patch_colour "$3" "$1" "$2")
  for _ in $(seq 60); do
    close_to "$(frame_patch_colour "$1" "$2")" "$want" && return 0
    sleep 0.25
  done
  return 1
}

# The window point over the middle of frame pixel (x, y), as "x y".
frame_to_window() {  # x y
  local ax ay aw ah
  read -r ax ay aw ah <<<"$(frame_area $(window_size "$window"))"
  echo $((ax + ($1 * 2 + 1) * aw / 1280)) $((ay + ($2 * 2 + 1) * ah / 960))
}

click_frame() {  # x y
  local x y
  read -r x y <<<"$(frame_to_window "$1" "$2")"
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

# Waits up to 30 s for the start screen to finish loading (its strip drawn over the bar).
wait_frame_loaded() {  # start picture
  local shot wanted error
  shot=$(mktemp --suffix=.png) wanted=$(mktemp --suffix=.png)
  convert "$1" -crop 400x40+120+485 +repage "$wanted"
  for _ in $(seq 120); do
    frame_shot "$shot"
    error=$(convert "$shot" -crop 400x40+120+415 +repage png:- |
      compare -metric RMSE - "$wanted" null: 2>&1 | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p')
    if [ -n "$error" ] && awk -v e="$error" 'BEGIN { exit !(e < 0.06) }'; then
      rm -f "$shot" "$wanted"
      return 0
    fi
    sleep 0.25
  done
  rm -f "$shot" "$wanted"
  return 1
}

# Starts the game in a window of any size and waits for its main menu, reached by a click
# on the start screen once everything has loaded.
start_scaled_game_to_menu() {
  (cd "$work" && SDL_AUDIODRIVER=dummy exec ./quellmar) &
  game_pid=$!
  window=$(timeout 20 xdotool search --sync --name '^Quellmar$' | head -n 1) ||
    fail "no window titled Quellmar"
  wait_frame_loaded "$work/Images/Start/1.jpg" || fail "loading never ended"
  click_frame 320 240
  wait_for_frame_patch 90 270 "$work/Images/Menu/Menu.bmp" &&
    wait_for_frame_patch 20 20 "$work/Images/Menu/Menu.bmp" || fail "no main menu after a click"
  sleep 0.3  # the menu takes no press in the quarter second after the start screen
}

# Closes the window as its close button does and waits for the program to end well.
close_and_wait() {  # close-window tool
  "$1" "$window"
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "the program did not end when its window closed"
  wait "$game_pid" || fail "the program ended with an error"
  game_pid=
}
