#!/usr/bin/env bash
# Installs what is missing, builds Tempora and runs every test: unit, end-to-end and smoke,
# then the web version's suite in a browser. Arguments go to CMake's configure step (CI passes
# -DTEMPORA_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/build.sh "$@"
(cd build && ctest --output-on-failure -j"$(nproc)")
bash scripts/test-web.sh
