#!/usr/bin/env bash
# A symbolic link at the lock file's name (dangling, or to a file) does not turn the
# one-copy lock off: a second copy of the real program on the same Data folder still says
# that the game is already running, and the first one's players are kept.
# Usage: LinkedLockFile.sh <game folder> <close-window tool>
# guards: platform/Files.cpp app/Main.cpp
game_folder=$1
close_window=$2
source "$(dirname "$0")/ReliabilityCommon.bash"
start_display

write_players
for link in dangling file; do
  rm -f "$work/Data/Quellmar.lock" "$work/lock-target"
  [ "$link" = file ] && : >"$work/lock-target"
  ln -s "$work/lock-target" "$work/Data/Quellmar.lock"
  start_game
  window=$(game_window) || fail "$link: no window"
  wait_loaded "$window"
  second_copy_is_refused "$link: "
  "$close_window" "$window"
  wait_end || fail "$link: the first copy ended with an error"
  [ -L "$work/Data/Quellmar.lock" ] || fail "$link: the link was replaced"
  roster_ok "$work/Data/VazezPlayer.txt" 3 || fail "$link: the players were not kept"
done
echo "1 passed, 0 failed"
