# Sourced by end-to-end scripts that run the game under a window manager (openbox) on their
# Xvfb display, after XvfbGame.bash: starts it and waits until it manages the screen; sets
# wm_pid and ends it with the game and the display. Also finds the game window anew after a
# switch between full screen and window.

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
trap 'kill $game_pid $wm_pid $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 120); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.25
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "the window manager did not start"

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
