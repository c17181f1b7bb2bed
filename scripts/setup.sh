#!/usr/bin/env bash
# Installs the Debian 12 packages Dalvor needs to build, run and test; only the missing ones.
# With "fuzz", also clang and libFuzzer for the fuzz build (scripts/fuzz.sh); the regular build
# does not need them.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache mold pkg-config clang-format
    qtbase5-dev qtbase5-dev-tools fonts-dejavu-core
    fonts-liberation2 fonts-crosextra-carlito
    libudev-dev
    dbus-daemon
)
if [ "${1:-}" = "fuzz" ]; then
    packages+=(clang libfuzzer-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
