# Sourced by end-to-end scripts that run the game under a window manager (openbox) on their
# Xvfb display, after XvfbGame.bash: starts it and waits until it manages the screen; sets
# wm_pid and ends it with the game and the display.

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
trap 'kill $game_pid $wm_pid $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 120); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.25
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "the window manager did not start"

