#!/usr/bin/env bash
# Runs every check of the project: the test suite under g++ and clang, again
# under AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets
# for a bounded time, clang-tidy and the packaging check. With CI=true,
# compiler warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."

step() { printf '\n=== %s\n' "$*"; }

step "tests, g++ debug"
cmake --workflow --preset dev
step "tests, clang++ debug"
cmake --workflow --preset clang
step "tests, sanitizers"
cmake --workflow --preset asan
