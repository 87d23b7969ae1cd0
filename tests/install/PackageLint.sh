#!/usr/bin/env bash
# The Debian package that cpack -G DEB makes: Debian's package checker finds no error and no
# warning in it, the program is in /usr/games where the launcher entry's Exec finds it on
# Debian's PATH, and the manual page and changelog are compressed. Skipped (77) where lintian
# is not installed.
# Usage: PackageLint.sh <build folder>
set -euo pipefail
build=$1
command -v lintian >/dev/null || { echo "lintian is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Packaged into a folder of its own, so the build folder's own packages stay as they are.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.txt" 2>&1 ||
  { cat "$work/cpack.txt" >&2; echo "FAIL: cpack" >&2; exit 1; }
debs=("$work"/out/quellmar_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single package made" >&2; exit 1; }
deb=${debs[0]}

# Informational tags (I:) are left to the maintainer; errors and warnings fail, and so does
# a checker that could not read the package.
lintian_status=0
lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 || lintian_status=$?
if [ "$lintian_status" -ne 0 ] || grep -qE '^(E|W): ' "$work/lintian.txt"; then
  cat "$work/lintian.txt" >&2
  fail "lintian reports errors or warnings (exit status $lintian_status)"
fi

tree=$work/tree
dpkg-deb -x "$deb" "$tree"
[ -x "$tree/usr/games/quellmar" ] || fail "no program usr/games/quellmar"
[ ! -e "$tree/usr/bin" ] || fail "the package has usr/bin"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$tree/usr/share/applications/org.quellmar.Quellmar.desktop")
found=$(PATH="$tree/usr/bin:$tree/usr/games" command -v "$exec_name" || true)
[ "$found" = "$tree/usr/games/quellmar" ] ||
  fail "the launcher's Exec=$exec_name is not found on Debian's PATH ($found)"
for file in usr/share/man/man6/quellmar.6.gz usr/share/doc/quellmar/changelog.Debian.gz; do
  gzip -t "$tree/$file" 2>/dev/null || fail "no compressed $file"
done
version=$(dpkg-deb -f "$deb" Version)
zcat "$tree/usr/share/doc/quellmar/changelog.Debian.gz" 2>/dev/null | head -1 |
  grep -qF "quellmar ($version) " || fail "the changelog does not start with version $version"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$tree/usr/share/doc/quellmar/copyright" || fail "the copyright file is not machine-readable"
[ "$failures" -eq 0 ] || exit 1
echo "1 passed, 0 failed"
