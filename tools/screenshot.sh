#!/usr/bin/env bash
# Renders every page and dialog with demo data into PNG files (offscreen), against a
# devserver started with fresh demo data:
#   tools/screenshot.sh [folder]      (default: screenshots/)
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target chenglan-screenshots chenglan-devserver

data_dir="$(mktemp -d)"
address_file="$data_dir/address"
build/release/devserver/chenglan-devserver --port 0 --data-dir "$data_dir" --reseed --dev-endpoints \
  --address-file "$address_file" >/dev/null &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; rm -rf "$data_dir"' EXIT
for _ in $(seq 1 100); do
  [ -s "$address_file" ] && break
  sleep 0.1
done

QT_QPA_PLATFORM=offscreen build/release/tools/screenshots/chenglan-screenshots "${1:-screenshots}" \
  --api-base-url "$(cat "$address_file")"
