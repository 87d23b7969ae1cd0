#!/usr/bin/env bash
# Runs an end-to-end script with the sanitizers' reports collected in the test's own report
# folder, and fails the test on any report: a script that only waits for the game to end, or
# kills it, still fails on a leak, a bad read or undefined behaviour of the game. Leaks inside
# the system's libraries are suppressed by library (the suppression file names them).
# Usage: Sanitizers.bash <report folder> <suppression file> <script> <script's arguments>
set -uo pipefail
reports=$1 suppressions=$2
shift 2

rm -rf "$reports" "$reports".*
mkdir -p "$reports"
# The game may run as an unprivileged user, who cannot reach into a build folder below a
# private one (a clone in a folder of mode 0700): the sanitizers' own files live in a
# scratch folder of the system's temporary folder that everyone may write, until the end.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quellmar-sanitizers.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
chmod 1777 "$scratch"
cp "$suppressions" "$scratch/suppressions.txt"
chmod 644 "$scratch/suppressions.txt"
# AddressSanitizer writes each process's report to asan.<pid>, and only when it has one.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:log_path=$scratch/asan"
export LSAN_OPTIONS="suppressions=$scratch/suppressions.txt:print_suppressions=0"
# UndefinedBehaviorSanitizer's own library writes to the program's stderr whatever its log
# path: the script's stderr is kept (and shown after it), and the shared helpers that send
# the game's stderr to a file copy it to $QUELLMAR_GAME_STDERR when they end.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QUELLMAR_GAME_STDERR="$reports.game-stderr.txt"

status=0
"$@" 2>"$reports.stderr.txt" || status=$?
cat "$reports.stderr.txt" >&2
shopt -s nullglob
for report in "$scratch"/asan.*; do mv "$report" "$reports/"; done

for output in "$reports.stderr.txt" "$QUELLMAR_GAME_STDERR"; do
  [ -f "$output" ] && grep -A 30 -E '(^|: )runtime error: ' "$output" >>"$reports/ubsan"
done
[ -s "$reports/ubsan" ] || rm -f "$reports/ubsan"

found=("$reports"/*)
if [ ${#found[@]} -gt 0 ]; then
  for report in "${found[@]}"; do
    echo "== sanitizer report $report:" >&2
    head -n 60 "$report" >&2
  done
  echo "FAIL: the sanitizers reported, see $reports" >&2
  exit 1
fi
exit "$status"
