#!/usr/bin/env bash
# Runs the region panels' random sequences (tests/app/test_roi_sequences.cpp) for longer than CI
# does, in the sanitizer test build (build/test): each of the five models for the given seconds
# (default 120, so ten minutes in all), or the seeds FIRST-LAST. Every finding is printed with its seed and the shortest
# sequence it reduced to; the log is build/test/roi_sequences.log.
# Usage: scripts/roi_sequences.sh [seconds | FIRST-LAST] [steps] [promises]
#   steps: generated steps a sequence (default 30); promises: the letters checked (default abcde)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
what="${1:-120}"
steps="${2:-30}"
promises="${3:-abcde}"
bash "$root/scripts/setup.sh"
. "$root/scripts/env.sh"
as_checkout_owner "$0" "$@"
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DDALVOR_SANITIZE=ON -DDALVOR_WARNINGS_AS_ERRORS=ON -DBUILD_SHARED_LIBS=ON \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" -j "$JOBS" --target test_roi_sequences
# Five models in turn, each for the seconds given, and the reductions of what they find.
if [[ "$what" == *-* ]]; then
    plan="seeds=$what"
    timeout=86400
else
    plan="seconds=$what"
    timeout=$((what * 5 + 1800))
fi
cd "$build"
status=0
# QtTest would end a test function after 5 minutes.
QTEST_FUNCTION_TIMEOUT=$((timeout * 1000)) DALVOR_ROI_SEQUENCES="$plan,steps=$steps,promises=$promises" \
    ctest --output-on-failure -R '^test_roi_sequences$' --timeout "$timeout" \
    >"$build/roi_sequences.log" 2>&1 || status=1
grep -E 'QINFO|seed [0-9]+: promise' "$build/roi_sequences.log" || true
exit $status
