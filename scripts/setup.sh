#!/usr/bin/env bash
# Checks that the Debian 12 packages Dalvor needs to build, run and test are installed. Run as
# root it installs the missing ones; run as anyone else it names them with the command that
# installs them, to be run as root, and fails. With "fuzz", also clang and libFuzzer for the
# fuzz build (scripts/fuzz.sh); the regular build does not need them.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache mold pkg-config clang-format
    qtbase5-dev qtbase5-dev-tools fonts-dejavu-core
    fonts-liberation2 fonts-crosextra-carlito
    libudev-dev
    dbus-daemon
)
if [ "${1:-}" = "fuzz" ]; then
    # clang pulls neither libFuzzer's library nor the runtime the fuzz targets link.
    packages+=(clang libfuzzer-14-dev libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

install=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -ne 0 ]; then
    {
        echo "Missing Debian packages: ${missing[*]}"
        echo "Install them as root, then run this again:"
        echo "    su -c 'apt-get update && ${install[*]}'"
    } >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${install[@]}" -qq
