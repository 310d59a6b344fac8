#!/usr/bin/env bash
# Builds Tempora and its tests under AddressSanitizer and UndefinedBehaviorSanitizer in a build
# folder of their own (build-sanitize/), warnings as errors as in every CI build, and runs the
# whole suite there: a read of freed memory, an overflow or a leak fails the test that caused
# it. The benchmarks are left out; they add nothing the tests do not already run (the content
# tools stay: tests run them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEMPORA_SANITIZE=ON \
  -DTEMPORA_WERROR=ON -DTEMPORA_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$(nproc)"
cd build-sanitize
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --output-on-failure -j"$(nproc)"
