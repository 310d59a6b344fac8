#!/usr/bin/env bash
# Configures and builds Tempora into build/. Arguments go to CMake's configure step
# (-DTEMPORA_WERROR=ON, say).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j"$(nproc)"
