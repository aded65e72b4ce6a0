#!/usr/bin/env bash
# Runs every check of the project: the test suite under g++ and clang, again
# under AddressSanitizer and UndefinedBehaviorSanitizer, then installation and
# the Debian package, the fuzz targets for a bounded time (FUZZ_SECONDS, 60 by
# default), the formatting and clang-tidy. With CI=true, compiler warnings are
# errors.
set -euo pipefail
cd "$(dirname "$0")/.."

steps=0
step() {
  steps=$((steps + 1))
  printf '\n=== %s\n' "$*"
}

step "tests, g++ debug"
cmake --workflow --preset dev
step "tests, clang++ debug"
cmake --workflow --preset clang
step "tests, sanitizers"
cmake --workflow --preset asan
step "install and package"
tests/package.sh

step "fuzzing, ${FUZZ_SECONDS:-60} s a target"
fuzz/run.sh

step "formatting"
git ls-files '*.cpp' '*.hpp' | xargs clang-format --dry-run --Werror

if command -v run-clang-tidy >/dev/null; then
  step "clang-tidy"
  # The count of warnings it suppressed in system headers is only noise.
  run-clang-tidy -quiet -p build/clang "$PWD/(src|tests|fuzz|bench)/" 2>&1 |
    { grep -v -E '^[0-9]+ warnings? generated\.$' || true; }
fi

# set -e has stopped the script at the first failure, so every step passed.
printf '\ncheck: %d passed, 0 failed\n' "$steps"
