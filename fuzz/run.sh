#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (FUZZ_SECONDS, 60 by default), starting from its committed corpus and, for
# a day, the sample inputs. FUZZ_TARGETS names the targets to run (all by
# default: parse_int, text, grid, search and one a day that has a
# reference). New inputs go to build/fuzz/corpus/TARGET, never into the
# source tree; a crash leaves its input in build/fuzz/ and fails the run.
# Arguments go to the configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}

cmake --preset fuzz "$@" >/dev/null
cmake --build --preset fuzz

targets=${FUZZ_TARGETS:-$(cd build/fuzz/fuzz && ls fuzz_* | sed 's/^fuzz_//')}
status=0
for target in $targets; do
  work=build/fuzz/corpus/$target
  mkdir -p "$work"
  seeds=()
  [[ -d fuzz/corpus/$target ]] && seeds+=("fuzz/corpus/$target")
  [[ $target == day* ]] && seeds+=(examples/input)
  printf '\n--- fuzz_%s for %s s\n' "$target" "$seconds"
  if ! "build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=4096 \
      -print_final_stats=1 -artifact_prefix="build/fuzz/$target-" \
      "$work" "${seeds[@]}" 2>"build/fuzz/$target.log"; then
    status=1
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|^==|ERROR|SUMMARY' \
    "build/fuzz/$target.log" || true
done
exit $status
