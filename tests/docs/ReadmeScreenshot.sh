#!/usr/bin/env bash
# The README's screenshot is what the game draws today: the screenshot tool plays the same
# moments again on the build's pictures and data (a fixed seed and a clock of its own), and
# the picture must equal docs/screenshot.png pixel for pixel.
# Usage: ReadmeScreenshot.sh <screenshots program> <game folder> <docs/screenshot.png>
set -euo pipefail
screenshots=$1
game=$2
committed=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$screenshots" "$game" "$work" || { echo "FAIL: the screenshot tool failed" >&2; exit 1; }
size() { identify -format '%wx%h' "$1"; }
[ "$(size "$work/play.png")" = "$(size "$committed")" ] ||
  { echo "FAIL: the game's picture is $(size "$work/play.png"), $committed is $(size "$committed")" >&2; exit 1; }
# compare ends with 0 when the pictures are equal, 1 when they differ (AE: the number of
# pixels that differ at all), 2 when it cannot compare them.
status=0
differing=$(compare -metric AE "$work/play.png" "$committed" null: 2>&1) || status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: $committed differs from what the game draws in $differing pixels." >&2
  echo "Look at build/screenshots/play.png; if it is right, copy it to docs/screenshot.png." >&2
  exit 1
fi
echo "1 passed, 0 failed"
