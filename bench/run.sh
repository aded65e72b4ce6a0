#!/usr/bin/env bash
# Builds daybook optimised, generates large inputs into a scratch folder
# (BENCH_DIR, build/bench-data by default) and times the real program on each
# as a whole process, against `cat FILE` in the same run. RUNS runs an input
# (5 by default); SIZES=small skips the 10^7-line inputs; MICRO=1 also runs
# the micro-benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}
data=${BENCH_DIR:-build/bench-data}

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
bin=build/bench
mkdir -p "$data"

if [[ ${SIZES:-all} == small ]]; then
  lines=(1000 1000000)
else
  lines=(1000 1000000 10000000)
fi
inputs=()
for count in "${lines[@]}"; do
  for kind in pool pool-crlf distinct mixed rows mixed-rows; do inputs+=("$kind $count"); done
done
for count in 10000 100000 1000000 10000000; do inputs+=("long-row $count"); done

printf '%d cores; times are medians of %d runs on one core\n' "$(nproc --all)" "$runs"
printf '%-22s %9s %10s %9s %9s %9s %7s %8s\n' \
  input MB 'time ms' 'peak MB' 'MB/s' 'cat ms' 'x cat' 'x input'
for entry in "${inputs[@]}"; do
  read -r kind count <<<"$entry"
  file=$data/$kind-$count
  [[ -s $file ]] || "$bin/bench/generate" "$kind" "$count" 1 "$file"
  day=1
  [[ $kind == rows || $kind == mixed-rows || $kind == long-row ]] && day=2
  work=$data/work-$kind-$count
  mkdir -p "$work/input"
  ln -sfn "$(realpath "$file")" "$work/input/0$day"
  "$bin/bench/measure" "$runs" "$(realpath "$bin/daybook")" "$work" "$day" \
    "$(realpath "$file")" "$kind $count"
done
# Start-up alone: a day number that runs nothing.
mkdir -p "$data/work-none"
"$bin/bench/measure" "$runs" "$(realpath "$bin/daybook")" "$data/work-none" 26 \
  "$(realpath "$bin/bench/measure")" "no day (start-up)"

if [[ ${MICRO:-0} == 1 ]]; then
  "$bin/bench/micro"
fi
