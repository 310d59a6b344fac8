#!/usr/bin/env bash
# Builds Tempora, its tests, tools and benchmarks with clang in a build folder of its own
# (build-clang/), warnings as errors, and runs the whole suite there: the code stays free of
# warnings under both compilers, and nothing in it leans on one compiler's reading of C++.
# Arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DTEMPORA_WERROR=ON "$@" >/dev/null
cmake --build build-clang -j"$(nproc)"
cd build-clang
ctest --output-on-failure -j"$(nproc)"
