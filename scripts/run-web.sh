#!/usr/bin/env bash
# Builds the web version and serves it on 127.0.0.1; prints the address to open.
# Usage: bash scripts/run-web.sh [PORT]   (default 8080)
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}
bash scripts/build-web.sh
echo "Tempora is served at http://127.0.0.1:$port/ (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web
