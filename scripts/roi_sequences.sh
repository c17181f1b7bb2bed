#!/usr/bin/env bash
# Runs the region panels' random sequences (tests/app/test_roi_sequences.cpp) for longer than CI
# does, in the sanitizer test build (build/test): each of the five models (its own CTest entry,
# as many at once as JOBS) for the given seconds (default 120), or the seeds FIRST-LAST. Every
# finding is printed with its seed and the shortest sequence it reduced to, the known ones too;
# the log is build/test/roi_sequences.log.
# Usage: scripts/roi_sequences.sh [seconds | FIRST-LAST] [steps] [promises] [classic]
#   steps: steps a sequence (default 30); promises: the letters checked (default abcde);
#   classic: 1 for the older draws alone (the sequences the seeds of CI's list found faults with)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
what="${1:-120}"
steps="${2:-30}"
promises="${3:-abcde}"
classic="${4:-0}"
bash "$root/scripts/setup.sh"
. "$root/scripts/env.sh"
as_checkout_owner "$0" "$@"
build="$root/build/test"
# Five models, each for the seconds given, and the reductions of what they find.
if [[ "$what" == *-* ]]; then
    plan="seeds=$what"
    timeout=86400
else
    plan="seconds=$what"
    timeout=$((what + 1800))
fi
# The entries' time limit for this run, and CI's again after it.
configure() {
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
        -DDALVOR_SANITIZE=ON -DDALVOR_WARNINGS_AS_ERRORS=ON -DBUILD_SHARED_LIBS=ON \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DDALVOR_ROI_SEQUENCES_TIMEOUT="$1" >/dev/null
}
configure "$timeout"
trap 'configure 1800' EXIT
cmake --build "$build" -j "$JOBS" --target test_roi_sequences
cd "$build"
status=0
QTEST_FUNCTION_TIMEOUT=$((timeout * 1000)) \
    DALVOR_ROI_SEQUENCES="$plan,steps=$steps,promises=$promises,classic=$classic" \
    ctest --output-on-failure -j "$JOBS" -R '^test_roi_sequences_' --timeout "$timeout" \
    >"$build/roi_sequences.log" 2>&1 || status=1
grep -E 'sequences, .* steps taken|seed [0-9]+.*: promise' "$build/roi_sequences.log" || true
exit $status
