#!/usr/bin/env bash
# Starts the stand-in instrument on loopback and the console beside it.
# Usage: start-console.sh BUILD_DIR
set -euo pipefail

build="${1:?build folder}"
bin="$build/bin"
port="${DS_STANDIN_PORT:-47110}"
state="$build/run"
mkdir -p "$state"

"$bin/standin-instrument" --host 127.0.0.1 --port "$port" \
  --pid-file "$state/standin.pid" --log "$state/standin.log" &
standin=$!
trap 'kill "$standin" 2>/dev/null || true' EXIT

echo "Stand-in instrument on 127.0.0.1:$port (user \"admin\", password \"admin\")"

# The recent connections offer the stand-in (added once when missing), so that the login
# dialog opens with its host, port and user filled in.
console=("$bin/kClient" "-RecentConnection=127.0.0.1:$port:admin")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: the console runs under a virtual X server (xvfb-run)."
  console=(xvfb-run -a "${console[@]}")
fi
"${console[@]}"
