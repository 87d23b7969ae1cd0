#!/usr/bin/env bash
# A damaged or missing picture the game needs ends the real program with its line in
# "Debug.txt" and a message box naming the picture; a picture whose header claims a huge
# size is refused the same way at once; a huge optional background is left out and the game
# goes on. The players' files are kept every time.
# Usage: DamagedPictures.sh <game folder> <close-window tool>
# guards: platform/PictureHeaders.cpp platform/Surface.cpp platform/sdl app persist
game_folder=$1
close_window=$2
source "$(dirname "$0")/ReliabilityCommon.bash"
start_display
cp "$work/Images/Menu/Menu.bmp" "$work/menu.bmp"
write_players

# A BMP header claiming 30000 x 30000 pixels: width and height at bytes 18 and 22.
huge_bmp() {
  cp "$work/menu.bmp" "$1"
  printf '\x30\x75\x00\x00\x30\x75\x00\x00' | dd of="$1" bs=1 seek=18 conv=notrunc status=none
}
for damage in missing truncated garbage huge; do
  rm -f "$work/Debug.txt" "$work/Images/Menu/Menu.bmp"
  case $damage in
    missing) ;;
    truncated) head -c 100 "$work/menu.bmp" >"$work/Images/Menu/Menu.bmp" ;;
    garbage) head -c 5000 /dev/urandom >"$work/Images/Menu/Menu.bmp" ;;
    huge) huge_bmp "$work/Images/Menu/Menu.bmp" ;;
  esac
  start_game
  box=$(find_box "Fatal error") || fail "$damage: no message box"
  [ "$(cat "$work/Debug.txt")" = "-2147024809: Create Image Surface1" ] ||
    fail "$damage: Debug.txt holds '$(cat "$work/Debug.txt" 2>/dev/null)'"
  close_box "$box"
  wait_end || true  # the failure's own exit status
  roster_ok "$work/Data/VazezPlayer.txt" 3 || fail "$damage: the players were not kept"
done
cp "$work/menu.bmp" "$work/Images/Menu/Menu.bmp"

# A huge optional background: left out, the game loads and closes as usual.
huge_jpeg=$work/Images/Backgrounds/1.jpg
python3 - "$huge_jpeg" <<'PY'
import sys
path = sys.argv[1]
data = bytearray(open(path, 'rb').read())
i = 2
while i + 9 < len(data):
    if data[i] == 0xFF and data[i + 1] in (0xC0, 0xC1, 0xC2):
        data[i + 5:i + 9] = bytes([0x75, 0x30, 0x75, 0x30])
        break
    i += 2 + (data[i + 2] << 8 | data[i + 3])
open(path, 'wb').write(data)
PY
rm -f "$work/Debug.txt"
start_game
window=$(game_window) || fail "no window with a huge background"
wait_loaded "$window"
"$close_window" "$window"
wait_end || fail "the program ended with an error after a huge background"
[ ! -e "$work/Debug.txt" ] || fail "a huge optional background ended the game"
echo "1 passed, 0 failed"
