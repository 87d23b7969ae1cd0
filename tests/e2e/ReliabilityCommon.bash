# Shared by the end-to-end tests of the player's files: a display of the test's own, a copy
# of the game folder, the game started and waited for, its message boxes found and closed.
# Sourced by the scripts (not a test itself); they set game_folder and close_window first.
# The waits are bounded but generous: under a full parallel test run a start, a load or a
# save can take many times as long as alone, and only what is seen decides a result.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/StartScreen.bash"
work=$(mktemp -d)
chmod 755 "$work"
game_pid=""
xvfb_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  # Under the sanitizers (tests/e2e/Sanitizers.bash), what the game said is read for reports.
  if [ -n "${QUELLMAR_GAME_STDERR:-}" ] && [ -f "$work/stderr.txt" ]; then
    cat "$work/stderr.txt" >>"$QUELLMAR_GAME_STDERR"
  fi
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$game_folder"/. "$work"/
rm -f "$work/Data/Quellmar.lock" "$work/Debug.txt"
# The first start's question for a name is answered: the scripts start from the main menu.
echo "first-start-done = true" >"$work/Data/Preferences.txt"

# What was on the screen and what the game said, so a failure shows its cause.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "$xvfb_pid" ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then echo "the display has ended" >&2; fi
  echo "windows:" >&2
  xwininfo -root -children 2>/dev/null | grep '^ *0x' | grep -v '(has no name)' >&2 || true
  if [ -n "$game_pid" ]; then
    echo "the game's processes and what each waits on:" >&2
    for p in "$game_pid" $(pgrep -P "$game_pid" 2>/dev/null); do
      echo "  $p $(cat /proc/"$p"/comm 2>/dev/null) $(cat /proc/"$p"/wchan 2>/dev/null)" \
        "threads $(ls /proc/"$p"/task 2>/dev/null | wc -l)" >&2
    done
  fi
  echo "the game's errors:" >&2
  tail -n 20 "$work/stderr.txt" >&2 2>/dev/null || true
  exit 1
}

# A display of our own: Xvfb picks a free number and writes it to the pipe.
# It never resets: by default the server restarts itself when its last client leaves, and a
# game started in that moment (the next start after one that ended) finds no display.
start_display() {
  exec 3<> <(:)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r -t 60 number <&3 || fail "the display did not start"
  export DISPLAY=":$number"
}

# The game from the copied folder; any arguments run before it (a user, a limit).
start_game() {
  (cd "$work" && SDL_AUDIODRIVER=dummy exec "$@" ./quellmar) 2>>"$work/stderr.txt" &
  game_pid=$!
}

game_window() {
  timeout 60 xdotool search --sync --name '^Quellmar$' | head -n 1
}

# The mean colour of a 100 x 40 patch, as "r g b".
patch_colour() {
  import -window "$1" -crop 100x40+"$2"+"$3" +repage -resize 1x1! -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}
close_to() {
  read -r r1 g1 b1 <<<"$1"; read -r r2 g2 b2 <<<"$2"
  for d in $((r1 - r2)) $((g1 - g2)) $((b1 - b2)); do [ "${d#-}" -le 12 ] || return 1; done
}

# Until everything has loaded: the start picture's bottom strip is drawn at y 410 (up to two
# minutes).
wait_loaded() {
  for _ in $(seq 480); do
    start_screen_loaded "$1" "$work/Images/Start/1.jpg" && return 0
    sleep 0.25
  done
  fail "the game never finished loading"
}
# Until a click has taken the game past the start screen (up to a minute).
wait_past_start_screen() {
  for _ in $(seq 240); do
    # the menu takes no press in the quarter second after the start screen
    start_screen_loaded "$1" "$work/Images/Start/1.jpg" || { sleep 0.3; return 0; }
    sleep 0.25
  done
  fail "the click did not leave the start screen"
}

# The id of a top-level window by its exact title (message boxes have no class, which
# xdotool's search skips).
window_by_title() {
  xwininfo -root -children 2>/dev/null | sed -n "s/^ *\(0x[0-9a-f]*\) \"$1\".*/\1/p" | head -n 1
}
# A message box by its caption; its window id, or a failure after the time (in seconds).
find_box() {
  local id
  for _ in $(seq $((${2:-60} * 10))); do
    id=$(window_by_title "$1")
    [ -n "$id" ] && echo "$id" && return 0
    sleep 0.1
  done
  return 1
}
# Closes a message box as its OK button does, and waits until it is gone.
close_box() {
  "$close_window" "$1" --wait 30 && return 0
  fail "the message box did not close"
}

# With a copy running (game_pid), a second start on the same folder says "Already running",
# opens no window and ends with status 1, while the first copy goes on (game_pid again).
# The argument starts every failure's message.
second_copy_is_refused() {  # message-prefix
  local first=$game_pid box status=0
  start_game
  box=$(find_box "Already running") || fail "$1the second copy did not say so"
  [ "$(xwininfo -root -children | grep -c '"Quellmar"')" -eq 1 ] ||
    fail "$1the second copy opened a window"
  close_box "$box"
  wait_end || status=$?
  [ "$status" -eq 1 ] || fail "$1the second copy ended with $status, not 1"
  kill -0 "$first" || fail "$1the first copy ended"
  game_pid=$first
}

# Waits for the game to end by itself (up to a minute, or tenths of a second given); its exit
# status.
wait_end() {
  for _ in $(seq "${1:-600}"); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "the program did not end"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  return "$status"
}

# Lines of a file, and whether every one of them is a whole roster record.
roster_ok() {
  local file=$1 expected=$2
  [ "$(wc -l <"$file")" -eq "$expected" ] || return 1
  ! grep -qvE '^[0-9]+!.*!([0-9]+!){27}$' "$file"
}

# Three players with progress, which every test expects to find again afterwards.
write_players() {
  local fields="" k
  for k in $(seq 27); do fields+="$k!"; done
  : >"$work/Data/VazezPlayer.txt"
  for name in Ann Bob Cid; do echo "3!$name!$fields" >>"$work/Data/VazezPlayer.txt"; done
}
