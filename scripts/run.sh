#!/usr/bin/env bash
# Sets up, builds the program and starts it; arguments go to the program (for example -d).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
. "$root/scripts/env.sh"
as_checkout_owner "$0" "$@"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake --build "$build" -j "$JOBS" --target dalvor
exec "$build/app/dalvor" "$@"
