#!/usr/bin/env bash
# Runs every check of the project: the test suite under g++ and clang, again
# under AddressSanitizer and UndefinedBehaviorSanitizer, then installation and
# the Debian package, the fuzz targets for a bounded time (FUZZ_SECONDS, 60 by
# default), the formatting and clang-tidy. With --werror, as continuous
# integration runs it, compiler warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."

configure=()
if [[ ${1:-} == --werror ]]; then
  configure+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
fi

steps=0
step() {
  steps=$((steps + 1))
  printf '\n=== %s\n' "$*"
}

# Configures, builds and tests one preset.
build_and_test() {
  cmake --preset "$1" "${configure[@]}"
  cmake --build --preset "$1"
  ctest --preset "$1"
}

step "tests, g++ debug"
build_and_test dev
step "tests, clang++ debug"
build_and_test clang
step "tests, sanitizers"
build_and_test asan
step "install and package"
tests/package.sh "${configure[@]}"

step "fuzzing, ${FUZZ_SECONDS:-60} s a target"
fuzz/run.sh "${configure[@]}"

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
