#!/usr/bin/env bash
# Runs every check of the project: the test suite under g++ and clang, again
# under AddressSanitizer and UndefinedBehaviorSanitizer, again with the
# readers of processors other than x86-64 (DAYBOOK_PORTABLE), the path of a new
# day's author, installation and the Debian package, the instruction counts
# of the optimised build against their budget, every fuzz target's corpus
# replayed and the targets fuzzed side by side for a fixed time in all
# (FUZZ_BUDGET, 420 s by default, however many days are solved: fuzz/run.sh),
# the formatting and clang-tidy. With --werror, as continuous integration runs
# it, compiler warnings are errors.
#
# First it installs the Debian packages of tests/debian-packages that the
# machine lacks (tools/install-packages check), as root or through sudo;
# when it can do neither it names them and stops.
set -euo pipefail
cd "$(dirname "$0")/.."

configure=()
if [[ ${1:-} == --werror ]]; then
  configure+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
fi

tools/install-packages check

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
# g++'s UndefinedBehaviorSanitizer checks the lanes of vectors, clang's not.
step "tests, sanitizers under g++"
build_and_test asan-gcc
step "tests, the portable readers of other processors"
build_and_test portable
step "a new day, from tools/new-day to a passing build"
tests/scaffold.sh "${configure[@]}"
step "install and package"
tests/package.sh "${configure[@]}"
step "speed guard: instructions per input byte within the budget"
bench/instructions.sh "${configure[@]}"

step "fuzzing, ${FUZZ_BUDGET:-420} s in all, every corpus replayed"
fuzz/run.sh "${configure[@]}"

step "formatting"
git ls-files '*.cpp' '*.hpp' | xargs clang-format --dry-run --Werror

step "clang-tidy"
# The count of warnings it suppressed in system headers is only noise. The
# benchmarks are built by the bench preset alone, with g++, whose link-time
# optimisation flags clang does not know.
tidy() {
  run-clang-tidy-16 -quiet -extra-arg=-Wno-ignored-optimization-argument \
    -p "$1" "$2" 2>&1 | { grep -v -E '^[0-9]+ warnings? generated\.$' || true; }
}
tidy build/clang "$PWD/(src|tests|fuzz)/"
# A day's libFuzzer program is built by the fuzz preset alone, from one
# source compiled again for every day: tidied once.
tools/tidy build/fuzz fuzz/day_target.cpp
tidy build/bench "$PWD/bench/"

# set -e has stopped the script at the first failure, so every step passed.
printf '\ncheck: %d passed, 0 failed\n' "$steps"
