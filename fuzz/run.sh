#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (FUZZ_SECONDS, 60 by default), starting from its committed corpus. New
# inputs go to build/fuzz/corpus/TARGET, never into the source tree; a crash
# leaves its input in build/fuzz/ and fails the run. Arguments go to the
# configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}

cmake --preset fuzz "$@" >/dev/null
cmake --build --preset fuzz

status=0
for target in parse_int text day01 day02; do
  work=build/fuzz/corpus/$target
  mkdir -p "$work"
  printf '\n--- fuzz_%s for %s s\n' "$target" "$seconds"
  if ! build/fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=4096 \
      -print_final_stats=1 -artifact_prefix=build/fuzz/$target- \
      "$work" fuzz/corpus/$target 2>build/fuzz/$target.log; then
    status=1
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|^==|ERROR|SUMMARY' \
    build/fuzz/$target.log || true
done
exit $status
