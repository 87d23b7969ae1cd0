#!/usr/bin/env bash
# A Data folder the player cannot write to (the game runs as an unprivileged user, since
# root writes anywhere): the real program plays, tells once which files could not be saved,
# and every old file stays as it was.
# Usage: ReadOnlyDataFolder.sh <game folder> <close-window tool>
# guards: persist platform/Files.cpp app
game_folder=$1
close_window=$2
source "$(dirname "$0")/ReliabilityCommon.bash"
start_display

write_players
chmod -R a+rX "$work"
chmod 555 "$work/Data"
chmod 444 "$work"/Data/*
tar -C "$work" -cf "$work/before.tar" Data
if [ "$(id -u)" -eq 0 ]; then
  user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
  user=()
fi
start_game "${user[@]}"
window=$(game_window) || fail "no window"
wait_loaded "$window"
"$close_window" "$window"
box=$(find_box "Error write to file") || fail "the failed save was not told"
close_box "$box"
[ -z "$(find_box "Error write to file" 1)" ] || fail "told more than once"
wait_end || fail "the program ended with an error"
mkdir "$work/after" && tar -C "$work/after" -xf "$work/before.tar"
diff -r "$work/after/Data" "$work/Data" >/dev/null || fail "a file in the read-only folder changed"
echo "1 passed, 0 failed"
