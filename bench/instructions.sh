#!/usr/bin/env bash
# The speed guard: counts the instructions that daybook runs on seeded
# inputs of 10^5 lines of every benchmark shape (10^5 values for the long
# row), under valgrind's cachegrind, which counts the same on every run of
# the same binary, however busy the machine is. Each count per input byte is
# compared with the budget, and the guard fails when one is
# more than 2% over. `--update` writes the counts as the new budget, which is
# a commit of its own that says why. Arguments after it go to the configure
# step of the bench preset.
set -euo pipefail
cd "$(dirname "$0")/.."
update=0
if [[ ${1:-} == --update ]]; then
  update=1
  shift
fi
# A processor without AVX2 (or the POPCNT and BMI that come with it) runs
# day 1's SSSE3 reader of runs and day 2's SSE2 reader of short rows, and has
# a budget of its own. INSTRUCTION_BUDGET names another budget file.
if grep -qw avx2 /proc/cpuinfo && grep -qw bmi1 /proc/cpuinfo &&
  grep -qw bmi2 /proc/cpuinfo && grep -qw popcnt /proc/cpuinfo; then
  budget=${INSTRUCTION_BUDGET:-bench/instruction-budget}
else
  budget=${INSTRUCTION_BUDGET:-bench/instruction-budget.without-avx2}
fi
data=build/bench-data
allowance=1.02

cmake --preset bench "$@" >/dev/null
cmake --build --preset bench >/dev/null
program=$(realpath build/bench/daybook)
mkdir -p "$data"

# plain-lazy and plain-lists are a day written the plain way, with the lazy
# forms and with the lists, on the rows.
shapes=(pool pool-crlf distinct mixed rows mixed-rows long-row plain-lazy plain-lists)
measured=()
status=0
printf '%-12s %12s %14s %14s\n' shape bytes 'instructions' 'per byte'
for shape in "${shapes[@]}"; do
  kind=$shape
  run=$program
  if [[ $shape == plain-* ]]; then
    kind=rows
    run=$(realpath "build/bench/bench/plain_day_${shape#plain-}")
  fi
  file=$data/$kind-100000
  [[ -s $file ]] || build/bench/bench/generate "$kind" 100000 1 "$file"
  day=1
  [[ $kind == rows || $kind == mixed-rows || $kind == long-row ]] && day=2
  work=$data/instructions-$shape
  mkdir -p "$work/input"
  ln -sfn "$(realpath "$file")" "$work/input/0$day"
  count=$(cd "$work" && echo "$day" |
    valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null \
      "$run" 2>&1 >/dev/null | sed -n 's/^==[0-9]*== I *refs: *//p' | tr -d ,)
  [[ -n $count ]] || { echo "instructions: no count for $shape" >&2; exit 1; }
  bytes=$(stat -c %s "$file")
  per_byte=$(awk -v c="$count" -v b="$bytes" 'BEGIN { printf "%.3f", c / b }')
  measured+=("$shape $per_byte")
  line=$(printf '%-12s %12d %14d %14s' "$shape" "$bytes" "$count" "$per_byte")
  if ((update == 0)); then
    allowed=$(awk -v s="$shape" '$1 == s { print $2 }' "$budget")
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
done

if ((update == 1)); then
  {
    echo "# Instructions per input byte that daybook may run on each benchmark"
    echo "# shape, 10^5 lines, as bench/instructions.sh counts them; 2% more fails."
    [[ $budget == *without-avx2 ]] &&
      echo "# For processors without AVX2."
    printf '%s\n' "${measured[@]}"
  } >"$budget"
  echo "instructions: wrote $budget"
fi
exit $status
