#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) in
# build/fuzz and runs each: its seeds first, then new inputs for the given seconds (default 30).
# Targets run $JOBS at a time; each one's log is build/fuzz/logs/<target>.log. An input that
# crashes a target is kept as build/fuzz/findings/<target>-crash-<hash> (copy it to
# tests/fuzz/regressions/<target>/ to replay it in the test build) and makes the script fail.
# Usage: scripts/fuzz.sh [seconds] [target...]   (targets without the "fuzz_" prefix)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
shift || true
bash "$root/scripts/setup.sh" fuzz
. "$root/scripts/env.sh"
as_checkout_owner "$0" "$seconds" "$@"
build="$root/build/fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
    -DCMAKE_CXX_COMPILER=clang++ -DDALVOR_FUZZ=ON -DDALVOR_PCH=OFF \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" --target fuzzers -j "$JOBS"

seeds="$root/tests/fuzz/seeds"
catalogue="$root/resources/types"
# target, longest input in bytes, seed folders beside tests/fuzz/seeds/<target> (where it has one)
targets=(
    "module_type 2048 $catalogue"
    "assembly 2048 $catalogue"
    "assemblies 2048 $catalogue"
    "preset 2048"
    "lut_cube 2048"
    "lut_3dl 2048"
    "lut_lut 2048"
    "lut_txt 2048"
    "protocol 512"
)
if [ $# -gt 0 ]; then
    chosen=()
    for row in "${targets[@]}"; do
        for name in "$@"; do
            if [ "${row%% *}" = "$name" ]; then chosen+=("$row"); fi
        done
    done
    targets=("${chosen[@]}")
fi

# The targets write their inputs for the file readers below this folder: in memory where the
# system has it, as a disk folder would make the file readers' targets many times slower.
scratch="$build/tmp"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch="$(mktemp -d /dev/shm/dalvor-fuzz-XXXXXX)"; fi
mkdir -p "$build/logs" "$build/findings" "$build/corpus" "$scratch"
export TMPDIR="$scratch"
# A short allocation stack and a smaller quarantine: a finding still names where its memory
# came from and a recent use after free is still caught, at about twice the executions a second.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1:malloc_context_size=3:quarantine_size_mb=16:suppressions=$root/tests/asan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"

run_one() {
    local name="$1" max_len="$2"
    shift 2
    local corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    local extra=()
    if [ -d "$seeds/$name" ]; then extra+=("$seeds/$name"); fi
    if [ -d "$root/tests/fuzz/regressions/$name" ]; then extra+=("$root/tests/fuzz/regressions/$name"); fi
    if "$build/tests/fuzz/fuzz_$name" -max_len="$max_len" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/findings/$name-" \
        "$corpus" "$@" "${extra[@]}" >"$build/logs/$name.log" 2>&1; then
        echo "fuzz_$name: $(grep -E '^stat::number_of_executed_units' "$build/logs/$name.log" |
            awk '{print $2}') executions, $(grep -E '^#[0-9]+' "$build/logs/$name.log" | tail -1 |
            grep -oE 'cov: [0-9]+ ft: [0-9]+'), no finding"
    else
        echo "fuzz_$name: FINDING, see $build/logs/$name.log and $build/findings/"
        return 1
    fi
}
export -f run_one
export build seeds root seconds

status=0
printf '%s\n' "${targets[@]}" | xargs -P "$JOBS" -L 1 bash -c 'run_one "$@"' _ || status=1
rm -rf "$scratch"
exit $status
