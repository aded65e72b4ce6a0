#!/usr/bin/env bash
# Walks the path of a new day's author in a scratch copy of the project:
# tools/new-day refuses what it must and then changes nothing; it starts day
# 8 (a leading zero) and day 25, or the nearest days not solved yet; the
# first is made to answer with one text and the second with one number, in
# its solver and its reference (with its table of examples) alone, the
# second's solver through RE2, which a day includes and links with no change
# to the build; the copy then builds and passes the whole test suite, the
# program prints the new days' answers on their samples and every other day
# its own output, and the manual page names the solved days; a debug record
# shows in the development build alone; tools/time-days times every solved
# day.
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

solved_days() { sed -n 's/^set(DAYBOOK_SOLVED_DAYS \(.*\))$/\1/p' days.cmake; }
already_solved=$(solved_days)
is_solved() { [[ " $already_solved " == *" $(printf %02d "$1") "* ]]; }
# Days 8 (a leading zero) and 25, or the nearest days that are not solved yet.
first_unsolved() {
  local day
  for day in "$@"; do
    is_solved "$day" || { echo "$day"; return; }
  done
}
low=$(first_unsolved 8 9 7 6 5 4 3)
high=$(first_unsolved $(seq 25 -1 10))
if [[ -z $low || -z $high ]]; then
  echo "scaffold check: too few days left to start"
  exit 0
fi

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

echo "--- days $low and $high"
tools/new-day "$low" >/dev/null
tools/new-day "$high" >/dev/null
status=0
tools/new-day "$low" 2>/dev/null || status=$?
[[ $status == 1 ]] || fail "day $low was started twice"
clang-format --dry-run --Werror src/daybook.hpp tests/reference/reference.hpp \
  "src/0$low.cpp" "src/$high.cpp" \
  "tests/reference/day0$low.cpp" "tests/reference/day$high.cpp"

# The author's edits, in the day's own files only: day $low answers with one
# text, "RECORDS,SUM", and day $high with the sum alone.
answer_with() {
  local nn=$1 answer=$2 file
  for file in "src/$nn.cpp" "tests/reference/day$nn.cpp"; do
    grep -q '^  return {records, static_cast<integer>(sum)};$' "$file" ||
      fail "$file: no return to change"
    sed -i "s|^  return {records, static_cast<integer>(sum)};\$|  return {$answer};|" "$file"
    sed -i 's|^#include <string_view>$|#include <string>\n#include <string_view>|' "$file"
  done
}
answer_with "0$low" 'std::to_string(records) + "," + std::to_string(static_cast<integer>(sum))'
answer_with "$high" 'static_cast<integer>(sum)'
# A picture logged while the day is debugged, which the tests and a
# development build show and an optimised build never does.
sed -i 's|^  return {\(.*\)};$|  log_record(severity::debug, "#.\\n.#\\n");\n  return {\1};|' "src/0$low.cpp"
grep -q 'log_record(severity::debug' "src/0$low.cpp" || fail "src/0$low.cpp: no record added"
# A pattern in the solver alone, which lets the sum through: RE2 is there for
# any day, with no change to the build.
grep -q '^  return {static_cast<integer>(sum)};$' "src/$high.cpp" ||
  fail "src/$high.cpp: no return to change"
sed -i 's|^  return {static_cast<integer>(sum)};$|  return {RE2::FullMatch("sum", "s.m") ? static_cast<integer>(sum) : 0};|' "src/$high.cpp"
sed -i 's|^#include <cstdint>$|#include <re2/re2.h>\n\n#include <cstdint>|' "src/$high.cpp"
# The skeleton's table of examples expects {RECORDS, SUM} of each case.
expect() {
  local nn=$1 from=$2 to=$3 file=tests/reference/day${1}.cpp
  grep -qF -- "$from" "$file" || fail "$file: no $from"
  sed -i "s/$from/$to/g" "$file"
}
expect "0$low" '{2, 21}' '{"2,21"}'
expect "0$low" '{0, 0}' '{"0,0"}'
expect "0$low" '{1, 5}' '{"1,5"}'
expect "0$low" '{1, -5}' '{"1,-5"}'
expect "0$low" '{1, std::numeric_limits<integer>::min()}' '{"1,-9223372036854775808"}'
expect "$high" '{2, 21}' '{21}'
expect "$high" '{0, 0}' '{0}'
expect "$high" '{1, 5}' '{5}'
expect "$high" '{1, -5}' '{-5}'
expect "$high" '{1, std::numeric_limits<integer>::min()}' '{std::numeric_limits<integer>::min()}'
clang-format -i "src/0$low.cpp" "src/$high.cpp" \
  "tests/reference/day0$low.cpp" "tests/reference/day$high.cpp"

cmake --preset dev "$@" >/dev/null
cmake --build --preset dev
ctest --preset dev

prompt='Enter a day between 1 and 25: '
for day in $(seq 1 25); do
  shown=$(cd examples && printf '%d\n' "$day" | ../build/dev/daybook 2>/dev/null)
  notice="Solution for Day $(printf %02d "$day") is not implemented yet"
  case $day in
    1) expected="${prompt}36"$'\n'183 ;;
    2) expected="${prompt}4"$'\n'2 ;;
    "$low") expected="${prompt}2,21" ;;
    "$high") expected="${prompt}21" ;;
    *)
      if is_solved "$day"; then
        # Solved before: its own answers, whatever they are.
        [[ $shown == "$prompt"* && $shown != *"$notice" ]] ||
          fail "day $day printed: $shown"
        continue
      fi
      expected="${prompt}${notice}"
      ;;
  esac
  [[ $shown == "$expected" ]] || fail "day $day printed: $shown"
done

# The debug record: in the development build, each line after the same
# prefix; in the optimised build, nowhere.
debug_lines=$'daybook: debug: #.\ndaybook: debug: .#'
shown=$(cd examples && echo "$low" | ../build/dev/daybook 2>&1 >/dev/null)
[[ $shown == "$debug_lines" ]] || fail "the dev build's day $low wrote to standard error: $shown"
cmake --preset release "$@" >/dev/null
cmake --build --preset release --target daybook >/dev/null
shown=$(cd examples && echo "$low" | ../build/release/daybook 2>&1)
[[ $shown == "${prompt}2,21" ]] || fail "the release build's day $low printed: $shown"

# Every solved day timed, the new ones among them, with a total.
table=$(cd examples && TIME_DAYS_RUNS=1 ../tools/time-days)
for nn in $(solved_days) all; do
  grep -q "^$nn " <<<"$table" || fail "tools/time-days has no row for $nn: $table"
done
grep -q "^0$low  *2,21 " <<<"$table" || fail "tools/time-days: day $low's answer: $table"

# The manual page names every solved day, the new ones among them.
numbers=()
for day in $(solved_days); do numbers+=("$((10#$day))"); done
last=${numbers[-1]}
unset 'numbers[-1]'
listed=$(printf '%s, ' "${numbers[@]}")
sentence="Days ${listed%, } and $last are solved."
grep -qxF "$sentence" build/dev/daybook.1 ||
  fail "the manual page does not say: $sentence"
echo "scaffold check: days $low and $high start, build, pass their tests and run"
