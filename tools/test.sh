#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
