#!/usr/bin/env bash
# Installs what is missing, builds Tempora and starts it in its window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/build.sh
exec build/tempora "$@"
