#!/usr/bin/env bash
# A player's build, as the README's install recipe makes it: configured with
# -DQUELLMAR_BUILD_TESTS=OFF, it builds the game and its generator and nothing else (no test,
# fuzzer, benchmark or developer tool, and needs neither GoogleTest nor Google Benchmark),
# installs a game that starts, and packages it.
# Usage: LeanInstall.sh <source folder> <C++ compiler> <build jobs>
set -euo pipefail
source_dir=$1
compiler=$2
jobs=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
build=$work/build
prefix=$work/prefix

step() {
  "$@" >"$work/step.txt" 2>&1 || { cat "$work/step.txt" >&2; echo "FAIL: $*" >&2; exit 1; }
}
step cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$compiler" -DQUELLMAR_BUILD_TESTS=OFF
step cmake --build "$build" -j "$jobs"
step cmake --install "$build" --prefix "$prefix"

# Every program and library the build made, against what playing and installing need.
built() {
  (cd "$build" && find . -path ./CMakeFiles -prune -o -type f "$@" -printf '%P\n' | sort)
}
programs=$(built -executable -exec sh -c 'head -c 4 "$1" | grep -q ELF' _ {} \;)
expected_programs=$(printf '%s\n' game/quellmar tools/assetgen/assetgen)
[ "$programs" = "$expected_programs" ] ||
  fail "the build made other programs than the game and its generator:" $programs
libraries=$(built -name '*.a')
expected_libraries=$(printf '%s\n' libquellmar_core.a libquellmar_pictures.a libquellmar_sdl.a)
[ "$libraries" = "$expected_libraries" ] ||
  fail "the build made other libraries than the game's:" $libraries
for package in GTest benchmark; do
  ! grep -q "^${package}_DIR:" "$build/CMakeCache.txt" || fail "the build looked for $package"
done
[ ! -e "$build/CTestTestfile.cmake" ] || fail "the build registered tests"

[[ "$("$prefix/bin/quellmar" --version 2>&1)" =~ ^Quellmar\ [0-9.]+$ ]] ||
  fail "the installed game does not start"
for path in share/quellmar/Images/Menu/Menu.bmp share/quellmar/Sound share/quellmar/Data/easy.txt \
            share/applications/org.quellmar.Quellmar.desktop share/man/man6/quellmar.6; do
  [ -e "$prefix/$path" ] || fail "no $path installed"
done

# The Debian package made from the same build folder holds the game.
step cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package"
debs=("$work"/package/quellmar_*.deb)
[ -f "${debs[0]}" ] && dpkg-deb -c "${debs[0]}" >"$work/contents.txt" &&
  grep -q ' \./usr/games/quellmar$' "$work/contents.txt" ||
  fail "the package made from the build holds no usr/games/quellmar"
[ "$failures" -eq 0 ] || exit 1
echo "1 passed, 0 failed"
