#!/usr/bin/env bash
# Started from a folder that was deleted, the real program refuses a relative --data-dir
# (it would be taken from the root of the file system) with the reason on stderr and the
# status of a refused folder, and makes no folder anywhere.
# Usage: RelativeDataDirWithoutWorkingFolder.sh <game folder> <close-window tool>
# guards: app
set -euo pipefail
program=$1/quellmar
work=$(mktemp -d)
name=quellmar-reldata-$$
trap 'rm -rf "$work" "/$name"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# From a folder removed under it, with SDL's video driver that needs no display (the
# refusal comes before any window).
mkdir "$work/gone"
status=0
(cd "$work/gone" && rmdir "$work/gone" &&
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 30 "$program" --data-dir "$name") \
  >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "ended with $status, not 1: $(cat "$work/err")"
grep -qF -- "--data-dir, $name, is relative, but the current folder cannot be read" "$work/err" ||
  fail "no reason on stderr: $(cat "$work/err")"
[ ! -e "/$name" ] || fail "the player's folder was made at the root: /$name"

echo "1 passed, 0 failed"
