#!/usr/bin/env bash
# Checks installation and packaging as a user would meet them: installs into
# a scratch prefix, builds the Debian package, unpacks it into a scratch root,
# runs the installed program on the bundled samples and renders its manual.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package check: $*" >&2; exit 1; }

cmake --preset release >/dev/null
cmake --build --preset release
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/release/CMakeCache.txt)

# Runs an installed daybook on both samples and compares every byte.
check_program() {
  local program=$1
  local prompt='Enter a day between 1 and 25: '
  [[ $(cd examples && printf '1\n' | "$program") == "${prompt}36"$'\n'183 ]] ||
    fail "$program: wrong answers for day 1"
  [[ $(cd examples && printf '2\n' | "$program") == "${prompt}4"$'\n'2 ]] ||
    fail "$program: wrong answers for day 2"
}

# Renders a manual page and fails on any complaint of groff or man.
check_manual() {
  local page=$1
  groff -ww -z -man "$page" 2>&1 | { ! grep .; } || fail "$page: groff warnings"
  local shown
  shown=$(MANWIDTH=80 man -l "$page" 2>&1 >/dev/null) || fail "$page: man failed"
  [[ -z $shown ]] || fail "$page: $shown"
  MANWIDTH=80 man -l "$page" | grep -q "daybook $version" ||
    fail "$page: no version $version"
}

echo "--- cmake --install"
cmake --install build/release --prefix "$scratch/prefix"
check_program "$scratch/prefix/bin/daybook"
check_manual "$scratch/prefix/share/man/man1/daybook.1"

echo "--- Debian package"
(cd build/release && cpack -G DEB)
package=build/release/daybook_${version}_$(dpkg --print-architecture).deb
[[ -f $package ]] || fail "no $package"
dpkg-deb -f "$package" Package Version Architecture Maintainer Depends
[[ $(dpkg-deb -f "$package" Version) == "$version" ]] || fail "wrong version"
[[ $(dpkg-deb -f "$package" Depends) == *libc6* ]] || fail "no dependencies"
dpkg -x "$package" "$scratch/root"
check_program "$scratch/root/usr/bin/daybook"
check_manual "$scratch/root/usr/share/man/man1/daybook.1"
echo "package check: $package installs and runs"
