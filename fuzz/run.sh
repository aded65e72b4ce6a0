#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and fuzzes them for a fixed time
# in all, however many days are solved: FUZZ_BUDGET seconds (420 by
# default) of wall time, with up to FUZZ_JOBS targets side by side (the
# processor count by default). FUZZ_TARGETS names the targets to fuzz (all
# by default: parse_int, text, grid, search, graph, and dayNN and
# dayNN_large for each day that has a reference). Arguments go to the
# configure step.
#
# The budget goes where it finds most: each target that changed since the
# last release (the latest git tag, or else the commit that wrote the change
# log's latest version) gets four times the share of one that did not. A day
# changed when src/NN.cpp, tests/dayNN_test.cpp, tests/reference/dayNN.cpp
# or its examples did; parse_int, text, grid, search and graph when a file
# of src/ that is no day's did. A share is lane time, FUZZ_JOBS times the
# budget in all, one target at a time a lane; a target whose share is under
# MIN_SECONDS is not fuzzed. Every target first replays its committed corpus
# and, for a day, its examples (libFuzzer with -runs=0), fuzzed or not.
#
# Each input has TIMEOUT seconds and the process RSS_MB of memory: a day
# must end within them on any bytes. New inputs go to
# build/fuzz/corpus/TARGET, never into the source tree; a crash leaves its
# input in build/fuzz/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
budget=${FUZZ_BUDGET:-420}
jobs=${FUZZ_JOBS:-$(nproc)}
readonly MIN_SECONDS=10 TIMEOUT=10 RSS_MB=2048 MAX_LEN=4096
[[ $budget =~ ^[0-9]+$ && $jobs =~ ^[1-9][0-9]*$ ]] || {
  echo "fuzz: FUZZ_BUDGET and FUZZ_JOBS must be whole numbers" >&2
  exit 2
}

cmake --preset fuzz "$@" >/dev/null
cmake --build --preset fuzz

programs=build/fuzz/fuzz
all=$(cd "$programs" && ls fuzz_* | sed 's/^fuzz_//')
targets=${FUZZ_TARGETS:-$all}

# The files changed since the last release, committed or not; every file
# when there is no git history to tell.
changed_files() {
  local base
  base=$(git describe --tags --abbrev=0 2>/dev/null) ||
    base=$(git log -1 --format=%H -G'^daybook [(]' -- CHANGELOG 2>/dev/null) ||
    base=
  if [[ -z $base ]]; then
    echo everything
    return
  fi
  git diff --name-only "$base" --
  git ls-files --others --exclude-standard
}
changed=$(changed_files)
is_changed() {
  local target=$1 nn
  [[ $changed == everything ]] && return 0
  if [[ $target =~ ^day([0-9]{2}) ]]; then
    nn=${BASH_REMATCH[1]}
    grep -qxE "src/$nn\.cpp|tests/day${nn}_test\.cpp|tests/reference/day$nn\.cpp|examples/input/$nn|fuzz/examples/$nn/.*" \
      <<<"$changed"
    return
  fi
  grep -qxF "fuzz/${target}_fuzz.cpp" <<<"$changed" ||
    [[ -n $(grep -E '^src/' <<<"$changed" | grep -vxE 'src/[0-9]{2}\.cpp') ]]
}

# Each target's seed folders: its committed corpus and, for a day, a
# folder of its examples (libFuzzer takes folders only).
seeds_of() {
  local target=$1 nn examples=build/fuzz/examples/$1
  [[ -d fuzz/corpus/$target ]] && echo "fuzz/corpus/$target"
  if [[ $target =~ ^day([0-9]{2}) ]]; then
    nn=${BASH_REMATCH[1]}
    rm -rf "$examples"
    mkdir -p "$examples"
    [[ -e examples/input/$nn ]] && cp "examples/input/$nn" "$examples/input"
    [[ -d fuzz/examples/$nn ]] && cp -r "fuzz/examples/$nn/." "$examples/"
    echo "$examples"
  fi
  return 0
}

run_target() { # TARGET SECONDS: fuzzes, or with 0 seconds only replays
  local target=$1 seconds=$2 work=build/fuzz/corpus/$1
  local -a seeds limit
  mkdir -p "$work"
  mapfile -t seeds < <(seeds_of "$target")
  limit=(-max_total_time="$seconds")
  ((seconds > 0)) || limit=(-runs=0)
  "$programs/fuzz_$target" "${limit[@]}" -timeout=$TIMEOUT \
    -rss_limit_mb=$RSS_MB -max_len=$MAX_LEN -print_final_stats=1 \
    -artifact_prefix="build/fuzz/$target-" "$work" "${seeds[@]}" \
    >"build/fuzz/$target.log" 2>&1 || {
    echo "fuzz: fuzz_$target failed" >>"build/fuzz/$target.log"
    return 1
  }
}

# The plan: a share for each target, then the targets packed into lanes,
# longest first, each into the lane with the least so far, and each lane's
# times scaled to fill the budget. Reads lines
# "TARGET WEIGHT", writes lines "LANE TARGET SECONDS", lane 0 for a target
# that is only replayed.
readonly PLAN='
{ name[NR] = $1; weight[NR] = $2; total += $2 }
END {
  for (i = 1; i <= NR; ++i) {
    share = int(budget * jobs * weight[i] / total)
    if (share > budget) share = budget
    if (share < least) share = 0
    time[i] = share
  }
  # Insertion sort, longest first: a few dozen targets.
  for (i = 1; i <= NR; ++i) order[i] = i
  for (i = 2; i <= NR; ++i)
    for (j = i; j > 1 && time[order[j]] > time[order[j - 1]]; --j) {
      k = order[j]; order[j] = order[j - 1]; order[j - 1] = k
    }
  for (i = 1; i <= NR; ++i) {
    t = order[i]
    if (time[t] == 0) { lane[t] = 0; continue }
    best = 1
    for (l = 2; l <= jobs; ++l) if (load[l] < load[best]) best = l
    lane[t] = best; load[best] += time[t]
  }
  for (i = 1; i <= NR; ++i) {
    t = order[i]; s = time[t]
    if (lane[t] > 0) s = int(s * budget / load[lane[t]])
    if (s < least) s = 0
    print lane[t], name[t], s
  }
}'
plan=$(
  for target in $targets; do
    weight=1
    is_changed "$target" && weight=4
    echo "$target $weight"
  done | awk -v budget="$budget" -v jobs="$jobs" -v least=$MIN_SECONDS "$PLAN"
)

printf 'fuzzing for %s s on %s lanes (target, lane, seconds):\n' "$budget" "$jobs"
awk '{ printf "  %s %s %s%s\n", $2, ($1 > 0 ? $1 : "-"), $3, ($3 > 0 ? "" : " (replay only)") }' \
  <<<"$plan"

status=0
pids=()
# The targets that are only replayed, side by side, then one process a lane.
replays=$(awk '$3 == 0 { print $2 }' <<<"$plan")
if [[ -n $replays ]]; then
  export -f run_target seeds_of
  export programs TIMEOUT RSS_MB MAX_LEN
  xargs -P "$jobs" -I{} bash -c 'run_target {} 0' <<<"$replays" || status=1
fi
for lane in $(awk '$1 > 0 { print $1 }' <<<"$plan" | sort -un); do
  (
    failed=0
    while read -r target seconds; do
      run_target "$target" "$seconds" || failed=1
    done < <(awk -v lane="$lane" '$1 == lane { print $2, $3 }' <<<"$plan")
    exit $failed
  ) &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

for target in $(awk '{ print $2 }' <<<"$plan"); do
  printf '\n--- fuzz_%s\n' "$target"
  grep -E '^#[0-9]+[[:space:]]+DONE|^Done [0-9]+ runs|stat::number_of_executed_units|^==|ERROR|SUMMARY|^fuzz: ' \
    "build/fuzz/$target.log" || true
done
exit $status
