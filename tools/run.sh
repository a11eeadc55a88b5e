#!/usr/bin/env bash
# Builds a release, starts the devserver with its demo data on a free loopback port
# and opens the application, signed out, against it. Both stop together.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Start the application from a desktop session, or inside a virtual display (xvfb-run -a tools/run.sh)." >&2
  exit 2
fi

# Qt wants a private runtime directory; bare X sessions (Xvfb) often have none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="/tmp/runtime-$(id -u)"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
fi

data_dir="${CHENGLAN_DEVSERVER_DATA:-$HOME/.local/share/chenglan-devserver}"
mkdir -p "$data_dir"
address_file="$(mktemp)"
build/release/devserver/chenglan-devserver --port 0 --data-dir "$data_dir" --dev-endpoints \
  --address-file "$address_file" &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; rm -f "$address_file"' EXIT

for _ in $(seq 1 100); do
  [ -s "$address_file" ] && break
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "The devserver did not start." >&2
    exit 1
  fi
  sleep 0.1
done
base_url="$(cat "$address_file")"

build/release/src/app/chenglan --api-base-url "$base_url"
