#!/usr/bin/env bash
# Checks installation and packaging as a user would meet them: installs into
# a scratch prefix, builds the Debian package, unpacks it into a scratch root,
# runs the installed program on the bundled samples, renders its manual,
# checks the program's hardening, runs lintian on the package, and builds the
# package again from a copy in another folder, which must give the same
# bytes. Arguments go to the configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package check: $*" >&2; exit 1; }

cmake --preset release "$@" >/dev/null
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

# Renders a compressed manual page and fails on any complaint of groff or man.
check_manual() {
  local page=$1
  gzip -t "$page" || fail "$page: not gzip"
  zcat "$page" | groff -ww -z -man 2>&1 | { ! grep .; } || fail "$page: groff warnings"
  local shown
  shown=$(MANWIDTH=80 man -l "$page" 2>&1 >/dev/null) || fail "$page: man failed"
  [[ -z $shown ]] || fail "$page: $shown"
  MANWIDTH=80 man -l "$page" | grep -q "daybook $version" ||
    fail "$page: no version $version"
}

echo "--- cmake --install"
cmake --install build/release --prefix "$scratch/prefix"
check_program "$scratch/prefix/bin/daybook"
check_manual "$scratch/prefix/share/man/man1/daybook.1.gz"

echo "--- Debian package"
(cd build/release && cpack -G DEB)
package=build/release/daybook_${version}_$(dpkg --print-architecture).deb
[[ -f $package ]] || fail "no $package"
dpkg-deb -f "$package" Package Version Architecture Maintainer Depends
[[ $(dpkg-deb -f "$package" Version) == "$version" ]] || fail "wrong version"
dpkg -x "$package" "$scratch/root"
# The dependencies are the packages of the shared libraries that the program
# really links, and no others.
needed=$(ldd "$scratch/root/usr/bin/daybook" | awk '$2 == "=>" {print $3}')
[[ -n $needed ]] || fail "the program links no shared library"
linked=$(for library in $needed; do dpkg -S "$library" | sed 's/:.*//'; done | sort -u)
depends=$(dpkg-deb -f "$package" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort -u)
[[ $linked == "$depends" ]] ||
  fail "Depends names $(echo $depends), but the program links $(echo $linked)"
check_program "$scratch/root/usr/bin/daybook"
check_manual "$scratch/root/usr/share/man/man1/daybook.1.gz"
docs=$scratch/root/usr/share/doc/daybook
grep -q '^License: Expat$' "$docs/copyright" || fail "no copyright file"
[[ $(zcat "$docs/changelog.gz" | head -1) == "daybook ($version) "* ]] ||
  fail "the change log does not start with version $version"

echo "--- hardening"
# Two checks are left out, for reasons outside the program: Debian 12's C
# library start files carry no IBT or SHSTK property, so the linker marks no
# program as protected, /usr/bin/ls included, although -fcf-protection is
# on; and _FORTIFY_SOURCE=2 checks a call only where the compiler knows the
# buffer's size: the one such call, the 4-byte read of the day number, it
# proves in bounds, and every other works on heap memory whose size it
# cannot see, so no checked call is left to find.
hardening-check --nocfprotection --nofortify "$scratch/root/usr/bin/daybook"
grep -q -- '-D_FORTIFY_SOURCE=2 .*-fcf-protection' build/release/compile_commands.json ||
  fail "the release build is not hardened"

echo "--- lintian"
# No error, warning or info tag but the overridden ones. Each override holds
# while the days' code is as it is now, and may go unused as it changes (a
# day that calls RE2 brings fortified C library calls; the notice's text
# may be stored whole): an unused one is no fault.
report=$(lintian --display-info "$package" 2>&1 || true)
printf '%s\n' "$report"
if grep -E '^[EWI]: ' <<<"$report" | grep -v -E '^I: [^ ]+ unused-override '; then
  fail "lintian: the tags above"
fi
# The overrides in package/lintian-overrides hold no tag of these.
if lintian --display-info --show-overrides "$package" |
  grep -E 'hardening-no-bindnow|binary-has-unneeded-section'; then
  fail "the program is not linked or stripped as Debian does"
fi

echo "--- the same bytes from another folder"
# The package holds the program, its manual page and its documents, which
# the test programs do not touch; the build above has compiled the tests
# optimised already, so the copy leaves them out rather than compile every
# solved day's tests a second time.
again=$scratch/again
tests/copy-project.sh "$again"
(cd "$again" && cmake --preset release "$@" -DBUILD_TESTING=OFF >/dev/null &&
  cmake --build --preset release >/dev/null && cd build/release &&
  cpack -G DEB >/dev/null)
cmp "$package" "$again/$package" ||
  fail "two builds of the same sources give different packages"
echo "package check: $package installs, runs and builds the same twice"
