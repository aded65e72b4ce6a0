#!/usr/bin/env bash
# The speed guard: counts the instructions that daybook runs on seeded
# inputs of 10^5 lines of every benchmark shape (10^5 values for the long
# row), under valgrind's cachegrind, which counts the same on every run of
# the same binary, however busy the machine is: the program, a day written
# the plain way, and days 1 and 2 at every processor level the machine runs
# (bench/day_at_level, which reads the file in pieces as the program does),
# each level against its own budget file,
# bench/instruction-budget.level-LEVEL. Each count per input byte is
# compared with its budget, and the guard fails when one is more than 2%
# over. `--update` writes the counts as the new budget, which is a commit of
# its own that says why. Arguments after it go to the configure step of the
# bench preset.
set -euo pipefail
cd "$(dirname "$0")/.."
update=0
if [[ ${1:-} == --update ]]; then
  update=1
  shift
fi
# The program's budget is for a processor that runs the avx2 level, as days 1
# and 2 then do; on any other processor the program's rows for them are left
# out, and the same readers are checked at the baseline level below.
# INSTRUCTION_BUDGET names another budget file.
budget=${INSTRUCTION_BUDGET:-bench/instruction-budget}
program_level=baseline
if grep -qw avx2 /proc/cpuinfo && grep -qw bmi1 /proc/cpuinfo &&
  grep -qw bmi2 /proc/cpuinfo && grep -qw popcnt /proc/cpuinfo &&
  grep -qw ssse3 /proc/cpuinfo && grep -qw sse4_1 /proc/cpuinfo; then
  program_level=avx2
fi
data=build/bench-data
allowance=1.02

cmake --preset bench "$@" >/dev/null
cmake --build --preset bench >/dev/null
program=$(realpath build/bench/daybook)
mkdir -p "$data"

status=0

# The day that reads the benchmark shape `kind`.
day_of() {
  case $1 in
    rows | mixed-rows | long-row) echo 2 ;;
    *) echo 1 ;;
  esac
}

# Counts the instructions of `run` (a program and its arguments, run with
# the day number on standard input) on 10^5 lines of `kind`, as the shape
# `shape`, and checks them against the budget file `against`. Adds
# "SHAPE PER_BYTE" to the array `measured`.
count_shape() {
  local shape=$1 kind=$2 against=$3
  shift 3
  local file=$data/$kind-100000 day
  day=$(day_of "$kind")
  [[ -s $file ]] || build/bench/bench/generate "$kind" 100000 1 "$file"
  local work=$data/instructions-$kind
  mkdir -p "$work/input"
  ln -sfn "$(realpath "$file")" "$work/input/0$day"
  local count
  count=$(cd "$work" && echo "$day" |
    valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null \
      "$@" 2>&1 >/dev/null | sed -n 's/^==[0-9]*== I *refs: *//p' | tr -d ,)
  [[ -n $count ]] || { echo "instructions: no count for $shape" >&2; exit 1; }
  local bytes per_byte line allowed
  bytes=$(stat -c %s "$file")
  per_byte=$(awk -v c="$count" -v b="$bytes" 'BEGIN { printf "%.3f", c / b }')
  measured+=("$shape $per_byte")
  line=$(printf '%-12s %12d %14d %14s' "$shape" "$bytes" "$count" "$per_byte")
  if ((update == 0)); then
    allowed=$(awk -v s="$shape" '$1 == s { print $2 }' "$against")
    if [[ -z $allowed ]]; then
      line+="  no budget"
      status=1
    elif awk -v m="$per_byte" -v a="$allowed" -v f="$allowance" \
      'BEGIN { exit !(m > a * f) }'; then
      line+="  over the budget of $allowed"
      status=1
    else
      line+="  (budget $allowed)"
    fi
  fi
  echo "$line"
}

# Writes `measured` into the budget file $1, under the heading lines $2...
write_budget() {
  local file=$1
  shift
  {
    echo "# Instructions per input byte that daybook may run on each benchmark"
    echo "# shape, 10^5 lines, as bench/instructions.sh counts them; 2% more fails."
    (($# == 0)) || printf '# %s\n' "$@"
    printf '%s\n' "${measured[@]}"
  } >"$file"
  echo "instructions: wrote $file"
}

day_shapes=(pool pool-crlf distinct mixed rows mixed-rows long-row)

# The program itself, and a day written the plain way (plain-lazy and
# plain-lists: with the lazy forms and with the lists, on the rows).
echo "--- the program ($budget)"
printf '%-12s %12s %14s %14s\n' shape bytes 'instructions' 'per byte'
measured=()
if [[ $program_level == avx2 ]]; then
  for shape in "${day_shapes[@]}"; do
    count_shape "$shape" "$shape" "$budget" "$program"
  done
else
  echo "(days 1 and 2 left out: this processor does not run the avx2 level)"
fi
for form in lazy lists; do
  count_shape "plain-$form" rows "$budget" \
    "$(realpath "build/bench/bench/plain_day_$form")"
done
if ((update == 1)); then
  if [[ $program_level == avx2 ]]; then
    write_budget "$budget"
  else
    echo "instructions: $budget left as it was; only a processor that runs the avx2 level counts all its rows" >&2
  fi
fi

# Days 1 and 2 at each processor level that this machine runs, whatever its
# own: the readers of the levels below it are checked here too. Each level
# has its budget file, for the days read whole.
level_program=$(realpath build/bench/bench/day_at_level)
for level in baseline avx2; do
  level_budget=bench/instruction-budget.level-$level
  # Exit status 1: the processor does not run the level.
  runs=0
  (cd "$data/instructions-pool" && "$level_program" 1 "$level" >/dev/null 2>&1) ||
    runs=$?
  if ((runs == 1)); then
    echo "--- level $level: this processor does not run it"
    continue
  fi
  echo "--- days 1 and 2 at level $level ($level_budget)"
  measured=()
  for shape in "${day_shapes[@]}"; do
    count_shape "$shape" "$shape" "$level_budget" "$level_program" \
      "$(day_of "$shape")" "$level"
  done
  ((update == 0)) ||
    write_budget "$level_budget" "Days 1 and 2 at processor level $level."
done
exit $status
