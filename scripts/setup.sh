#!/bin/sh
# Installs the Debian packages the build needs, when any is missing.
# Works as root and through sudo; runs apt-get update once before installing.
set -eu

PACKAGES="build-essential cmake ninja-build pkg-config qt6-base-dev zlib1g-dev \
nlohmann-json3-dev libssl-dev lld googletest libgtest-dev libgmock-dev libbenchmark-dev \
libfontconfig-dev libmimalloc-dev fonts-noto-cjk fonts-dejavu-core python3 xvfb xauth"

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "setup: missing packages:$missing; run this script as root or install sudo" >&2
    exit 1
fi

echo "setup: installing$missing"
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
