#!/usr/bin/env bash
# Starts the stand-in instrument on loopback and the console beside it. Started again while both
# run, it keeps the running stand-in and brings the running console to the front.
# Usage: start-console.sh BUILD_DIR
set -euo pipefail

build="${1:?build folder}"
bin="$build/bin"
# A port below the ephemeral range, so that no outgoing connection of this machine holds it.
port="${DS_STANDIN_PORT:-17110}"
state="$build/run"
mkdir -p "$state"

# The instrument's files (and a local transfer root beside them), made once.
samples="$state/samples"
"$bin/standin-samples" "$samples"

pidfile="$state/standin.pid"

# The process id of the stand-in that an earlier start left running: the id file names a live
# process of this build's stand-in program (also when the program was rebuilt since).
running_standin() {
  local pid exe
  [ -s "$pidfile" ] || return 1
  pid=$(head -c 20 "$pidfile" | tr -cd '0-9')
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 1
  exe=$(readlink "/proc/$pid/exe" 2>/dev/null) || return 1
  [ "${exe% (deleted)}" = "$(readlink -f "$bin/standin-instrument")" ] || return 1
  echo "$pid"
}

# Whether something accepts connections on the loopback port.
port_answers() {
  timeout 2 bash -c 'exec 3<>"/dev/tcp/127.0.0.1/$1"' _ "$1" 2>/dev/null
}

if standin=$(running_standin); then
  # A second start: the stand-in of the first stays as it is, and the console started below
  # hands over to the running one.
  if ! port_answers "$port"; then
    echo "The stand-in instrument started earlier (process $standin) does not answer on 127.0.0.1:$port" \
      "(set DS_STANDIN_PORT to the port it was started on)." >&2
    exit 1
  fi
  echo "The stand-in instrument started earlier (process $standin) serves 127.0.0.1:$port."
else
  rm -f "$pidfile"
  "$bin/standin-instrument" --host 127.0.0.1 --port "$port" --config "$samples/standin-instrument.json" \
    --pid-file "$pidfile" --log "$state/standin.log" &
  standin=$!
  trap 'kill "$standin" 2>/dev/null || true' EXIT

  # The stand-in writes its process id once it listens; give up when it ends first.
  for _ in $(seq 50); do
    [ -s "$pidfile" ] && break
    if ! kill -0 "$standin" 2>/dev/null; then
      echo "The stand-in instrument could not start on 127.0.0.1:$port (set DS_STANDIN_PORT to use another port)." >&2
      exit 1
    fi
    sleep 0.1
  done
fi

# Qt wants a private runtime folder; sessions started as root often have none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="/tmp/runtime-$(id -u)"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi

echo "Stand-in instrument on 127.0.0.1:$port (user \"admin\", password \"admin\"), its files in $samples/instrument"
echo "Local transfer root: $samples/local"

# The recent connections offer the stand-in (added once when missing), so that the login
# dialog opens with its host, port and user filled in.
console=("$bin/kClient" "-RecentConnection=127.0.0.1:$port:admin" "-RootDir=$samples/local")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: the console runs under a virtual X server (xvfb-run)."
  console=(xvfb-run -a "${console[@]}")
fi
"${console[@]}"
