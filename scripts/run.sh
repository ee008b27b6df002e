#!/bin/sh
# Installs what is missing, builds the application, starts the development
# server with the demo installation on loopback and opens the window, which
# connects to it. Ends the server when the window closes.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOVREL_BUILD_TESTS=OFF -DHOVREL_BUILD_BENCH=OFF
cmake --build build/release --target hovrel_mobile screen_tour
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run: no display found. On a machine without one, run it under a virtual display:" >&2
    echo "    xvfb-run -a ./scripts/run.sh" >&2
    exit 1
fi
# The application's built-in server list is localhost and 127.0.0.1 on port 9000.
# The server prints one line on standard output once it listens; without that
# line (the port is taken, say) the window would talk to whatever holds the
# port, so the run stops instead.
ready=$(mktemp -u)
mkfifo "$ready"
python3 -B devserver/devserver.py --host 127.0.0.1 --port 9000 > "$ready" &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$ready"' EXIT
trap 'exit 130' INT TERM
exec 3< "$ready"
if ! read -r listening <&3; then
    echo "run: the development server could not start on 127.0.0.1:9000 (see its message above;" >&2
    echo "     is another program using port 9000?). Stop that program and run again." >&2
    exit 1
fi
echo "run: $listening"
./build/release/hovrel_mobile "$@" 3<&-
