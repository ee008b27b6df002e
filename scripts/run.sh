#!/bin/sh
# Installs what is missing, builds the application and opens its window.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOVREL_BUILD_TESTS=OFF -DHOVREL_BUILD_BENCH=OFF
cmake --build build/release --target hovrel_mobile
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run: no display found. On a machine without one, run it under a virtual display:" >&2
    echo "    xvfb-run -a ./scripts/run.sh" >&2
    exit 1
fi
exec ./build/release/hovrel_mobile "$@"
