#!/usr/bin/env bash
# Sets up, builds the sanitizer test build and runs the whole test suite, then the program as it
# ships against the simulated converter (build/static) and the fuzz targets (their seeds and
# 30 s of new inputs each; scripts/fuzz.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# The whole suite ends with the fuzz targets: their packages are checked with the rest, so that
# a missing one is named before the build, not after the tests.
if [ $# -eq 0 ]; then
    bash "$root/scripts/setup.sh" fuzz
else
    bash "$root/scripts/setup.sh"
fi
. "$root/scripts/env.sh"
as_checkout_owner "$0" "$@"
build="$root/build/test"
# Line tables only (-g1): the sanitizers' reports and a debugger's backtraces keep their files
# and lines, and the objects compile about a fifth faster than with full debug information.
# Warnings are errors here, so that the suite never runs on a build that warned.
# Our libraries are shared here: linked statically, each of the two hundred test programs would
# carry its own copy of the instrumented panels, about 150 MB apiece and more than 10 GB in all.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DDALVOR_SANITIZE=ON -DDALVOR_WARNINGS_AS_ERRORS=ON -DBUILD_SHARED_LIBS=ON \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake --build "$build" -j "$JOBS"
cd "$build"
ctest --output-on-failure -j "$JOBS" "$@"
# A run of chosen tests (ctest arguments given) leaves the rest out.
if [ $# -eq 0 ]; then
    # The suite above runs on shared libraries; the program ships with them static, where a
    # library's pictures and statics are set up only as far as the program asks for them. Its
    # one test here builds that program, the simulator and the test alone, linked as the release
    # build links them but unoptimised and without debug information (about 5 minutes on two
    # cores from a cold compiler cache, against 9 optimised), and runs the program against the
    # simulator.
    static="$root/build/static"
    cmake -S "$root" -B "$static" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g0 \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
    cmake --build "$static" -j "$JOBS" --target test_shipped_program
    ctest --test-dir "$static" --output-on-failure -R '^test_shipped_program$'
    bash "$root/scripts/fuzz.sh" 30
fi
