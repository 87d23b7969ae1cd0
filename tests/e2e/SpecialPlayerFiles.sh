#!/usr/bin/env bash
# A FIFO (which waits for a writer for ever) or a link to /dev/zero (which never ends) at a
# player's file neither hangs the real program nor is saved over: a file read at start-up is
# told as unreadable in one message box, the game reaches its main menu, closes as usual,
# saves the other files and leaves the special file as it was.
# Usage: SpecialPlayerFiles.sh <game folder> <close-window tool>
# guards: platform/Files.cpp persist app
game_folder=$1
close_window=$2
source "$(dirname "$0")/ReliabilityCommon.bash"
start_display

write_players
cp -r "$work/Data" "$work/Data.before"
for file in GameState.txt VazezPlayer.txt Rekord1.txt easy.txt; do
  for kind in fifo zero; do
    case_name="$file as $kind"
    rm -rf "$work/Data" && cp -r "$work/Data.before" "$work/Data"
    rm -f "$work/Data/$file"
    if [ "$kind" = fifo ]; then mkfifo "$work/Data/$file"; else ln -s /dev/zero "$work/Data/$file"; fi
    start_game
    if [ "$file" != easy.txt ]; then
      box=$(find_box "Error read from file") || fail "$case_name: not told"
      close_box "$box"
    fi
    window=$(game_window) || fail "$case_name: no window"
    wait_loaded "$window"
    xdotool mousemove --window "$window" 320 240 click 1
    wait_past_start_screen "$window"
    [ -z "$(find_box "Error read from file" 1)" ] || fail "$case_name: told of another file"
    "$close_window" "$window"
    wait_end || fail "$case_name: the program ended with an error"
    if [ "$kind" = fifo ]; then
      [ -p "$work/Data/$file" ] || fail "$case_name: the FIFO was replaced"
    else
      [ "$(readlink "$work/Data/$file")" = /dev/zero ] || fail "$case_name: the link was replaced"
    fi
    [ "$file" = VazezPlayer.txt ] || roster_ok "$work/Data/VazezPlayer.txt" 3 ||
      fail "$case_name: the players were not kept"
    [ "$file" = GameState.txt ] || [ "$(wc -l <"$work/Data/GameState.txt")" -eq 8 ] ||
      fail "$case_name: the settings were not saved"
  done
done
echo "1 passed, 0 failed"
