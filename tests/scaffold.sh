#!/usr/bin/env bash
# Walks the path of a new day's author in a scratch copy of the project:
# tools/new-day refuses what it must and then changes nothing; it starts day
# 8 (a leading zero) and day 25; the copy then builds and passes the whole
# test suite, the program prints the new days' answers on their samples and
# every other day its own output, and the manual page names the solved days.
# Arguments go to the configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
  echo "scaffold check: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
copy=$scratch/daybook
tests/copy-project.sh "$copy"
cd "$copy"

fingerprint() {
  find . -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum
}

echo "--- refusals"
before=$(fingerprint)
for refused in 0 26 1 2 008 x; do
  status=0
  tools/new-day "$refused" 2>"$scratch/message" || status=$?
  [[ $status == 1 ]] || fail "tools/new-day $refused: exit status $status, not 1"
  grep -q '^new-day: ' "$scratch/message" ||
    fail "tools/new-day $refused: no message"
  cat "$scratch/message"
done
[[ $(fingerprint) == "$before" ]] || fail "a refusal changed the project"

echo "--- days 8 and 25"
tools/new-day 8 >/dev/null
tools/new-day 25 >/dev/null
status=0
tools/new-day 8 2>/dev/null || status=$?
[[ $status == 1 ]] || fail "day 8 was started twice"
clang-format --dry-run --Werror src/08.cpp src/25.cpp src/daybook.hpp \
  tests/day08_test.cpp tests/day25_test.cpp

cmake --preset dev "$@" >/dev/null
cmake --build --preset dev
ctest --preset dev

prompt='Enter a day between 1 and 25: '
for day in $(seq 1 25); do
  case $day in
    1) expected="${prompt}36"$'\n'183 ;;
    2) expected="${prompt}4"$'\n'2 ;;
    8 | 25) expected="${prompt}2"$'\n'21 ;;
    *) expected="${prompt}Solution for Day $(printf %02d "$day") is not implemented yet" ;;
  esac
  shown=$(cd examples && printf '%d\n' "$day" | ../build/dev/daybook 2>/dev/null)
  [[ $shown == "$expected" ]] || fail "day $day printed: $shown"
done
grep -qx 'Days 1, 2, 8 and 25 are solved.' build/dev/daybook.1 ||
  fail "the manual page does not name days 1, 2, 8 and 25 as solved"
echo "scaffold check: days 8 and 25 start, build, pass their tests and run"
