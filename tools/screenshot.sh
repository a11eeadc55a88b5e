#!/usr/bin/env bash
# Renders every page and dialog with demo data into PNG files (offscreen):
#   tools/screenshot.sh [folder]      (default: screenshots/)
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target chenglan-screenshots
QT_QPA_PLATFORM=offscreen build/release/tools/screenshots/chenglan-screenshots "${1:-screenshots}"
