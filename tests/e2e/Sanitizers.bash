#!/usr/bin/env bash
# Runs an end-to-end script with the sanitizers' reports written to files of the test's own
# report folder, and fails the test on any such file: a script that only waits for the game
# to end, or kills it, still fails on a leak or a bad read of the game. Leaks inside the
# system's libraries are suppressed by library (the suppression file names them).
# Usage: Sanitizers.bash <report folder> <suppression file> <script> <script's arguments>
set -uo pipefail
reports=$1 suppressions=$2
shift 2

rm -rf "$reports"
mkdir -p "$reports"
chmod 1777 "$reports"  # the game may run as an unprivileged user
# Each process writes <name>.<pid>, and only when it has something to report.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:log_path=$reports/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0"

status=0
"$@" || status=$?

shopt -s nullglob
found=("$reports"/*)
if [ ${#found[@]} -gt 0 ]; then
  for report in "${found[@]}"; do
    echo "== sanitizer report $report:" >&2
    head -n 60 "$report" >&2
  done
  echo "FAIL: the sanitizers reported ${#found[@]} time(s)" >&2
  exit 1
fi
exit "$status"
