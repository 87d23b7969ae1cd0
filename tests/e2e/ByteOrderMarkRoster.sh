#!/usr/bin/env bash
# A roster saved by an editor that starts it with a UTF-8 byte-order mark (Windows Notepad
# does) keeps its first player: the real program saves it back whole, without the mark, and
# with that player as the current one.
# Usage: ByteOrderMarkRoster.sh <game folder> <close-window tool>
# guards: platform/Files.cpp persist
game_folder=$1
close_window=$2
source "$(dirname "$0")/ReliabilityCommon.bash"
start_display

write_players
cp "$work/Data/VazezPlayer.txt" "$work/players.txt"
{ printf '\xEF\xBB\xBF'; cat "$work/players.txt"; } >"$work/Data/VazezPlayer.txt"
rm -f "$work/Data/GameState.txt"
start_game
window=$(game_window) || fail "no window"
wait_loaded "$window"
"$close_window" "$window"
wait_end || fail "the program ended with an error"
cmp -s "$work/players.txt" "$work/Data/VazezPlayer.txt" ||
  fail "the roster was saved as $(head -n 1 "$work/Data/VazezPlayer.txt")"
[ "$(sed -n 3p "$work/Data/GameState.txt")" = Ann ] ||
  fail "the current player is '$(sed -n 3p "$work/Data/GameState.txt")'"
echo "1 passed, 0 failed"
