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
python3 -B devserver/devserver.py --host 127.0.0.1 --port 9000 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT INT TERM
./build/release/hovrel_mobile "$@"
