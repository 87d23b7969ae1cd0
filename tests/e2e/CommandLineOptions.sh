#!/usr/bin/env bash
# The real program's answers to its command line: help and version on stdout with status 0,
# a refused line on stderr with status 2, and none of them opens a window or writes a file.
# Usage: CommandLineOptions.sh <game folder> <close-window tool>
# guards: app/CommandLine.cpp app/Main.cpp
set -euo pipefail
program=$1/quellmar
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Each case: the arguments, the status, the stream that must hold the text, the text.
run_case() {  # status stream text args...
  local status=$1 stream=$2 text=$3 got=0
  shift 3
  (cd "$work" && env -u DISPLAY XDG_DATA_HOME="$work/data" "$program" "$@") \
    >"$work/out" 2>"$work/err" || got=$?
  [ "$got" -eq "$status" ] || fail "$* ended with $got, not $status"
  grep -qF -- "$text" "$work/$stream" || fail "$* did not say '$text' on $stream: $(cat "$work/out" "$work/err")"
  local other=out
  [ "$stream" = out ] && other=err
  [ ! -s "$work/$other" ] || fail "$* also wrote to std$other: $(cat "$work/$other")"
}
run_case 0 out "Usage: " --help
run_case 0 out "--data-dir DIR" -h
run_case 0 out "Quellmar " --version
run_case 2 err "unknown option '--bogus'" --bogus
run_case 2 err "unexpected argument 'extra'" --windowed extra
run_case 2 err "--data-dir needs a folder" --data-dir
run_case 2 err "exclude each other" --fullscreen --windowed
run_case 2 err "Try '" --nonsense
[ -z "$(ls -A "$work" | grep -vx 'out\|err')" ] || fail "the program wrote files: $(ls -A "$work")"
echo "1 passed, 0 failed"
