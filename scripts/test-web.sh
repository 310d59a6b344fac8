#!/usr/bin/env bash
# Builds the web version and plays it in Debian's chromium (tests/web, puppeteer-core).
# Fails, never skips, when the web build or its libraries cannot be made.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-web.sh
cd tests/web
npm ci --no-audit --no-fund >/dev/null
node --test --test-concurrency=1 --test-reporter=spec ./*.test.js
