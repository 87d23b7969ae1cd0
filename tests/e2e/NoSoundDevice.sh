#!/usr/bin/env bash
# A start without a sound device: the first one says so in a box, the next one only in the
# game's own line on stderr; and what the sound libraries print while they look for a device
# (alsa-lib's complaints of a missing card) never reaches the terminal.
# Usage: NoSoundDevice.sh <game folder> <close-window tool>
# guards: platform/sdl audio app
game_folder=$1
close_window=$2
source "$(dirname "$0")/ReliabilityCommon.bash"
start_display

# ALSA's own configuration, as a system without a sound card may have it: the default device
# is of a kind alsa-lib has no module for, which it complains of on stderr, whether or not
# the machine running the test has a card.
printf 'pcm.!default { type quellmar_test_missing }\n' >"$work/asound.conf"

# Each start runs until it has loaded; a box would have come before that.
start_without_sound() {  # driver
  : >"$work/stderr.txt"
  start_game env SDL_AUDIODRIVER="$1" ALSA_CONFIG_PATH="$work/asound.conf"
}
stop_game() {
  kill -9 "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}
only_own_lines() {  # driver
  grep -q '^Quellmar: no audio' "$work/stderr.txt" || fail "$1: the game did not say why"
  if grep -v '^Quellmar: ' "$work/stderr.txt" >&2; then
    fail "$1: lines of the sound libraries on stderr"
  fi
}

# alsa: a driver there is but no card; the other: no such driver at all.
for driver in alsa no-such-driver; do
  rm -f "$work/Data/Preferences.txt"
  start_without_sound "$driver"
  box=$(find_box "No sound") || fail "$driver: no box at the first start without sound"
  close_box "$box"
  wait_loaded "$(game_window)"
  only_own_lines "$driver"
  stop_game
  grep -q '^sound-missing-told = true$' "$work/Data/Preferences.txt" ||
    fail "$driver: the box was not remembered"

  start_without_sound "$driver"
  wait_loaded "$(game_window)"
  [ -z "$(window_by_title "No sound")" ] || fail "$driver: the box came again"
  only_own_lines "$driver"
  stop_game
done
echo "1 passed, 0 failed"
