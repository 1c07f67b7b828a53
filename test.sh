#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Build Cirranox with its tests and run them all. Installs missing Debian packages first.
#   ./test.sh          format check, the suite under the sanitizers, then the whole suite
#   ./test.sh --quick  the whole suite only
# Every stage runs even when an earlier one fails, the exit status is non-zero if any
# failed, and CTest's summary of the whole suite comes last. Nothing random or timed
# decides the verdict: the fuzz corpus is replayed input by input (fuzz/run.sh explores).
set -uo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh test || exit 1
jobs=$(nproc)
quick=0
[ "${1:-}" = --quick ] && quick=1
failed=()

# stage NAME COMMAND...: runs it and remembers a failure instead of stopping.
stage() {
    local name=$1
    shift
    echo "== $name"
    "$@" || failed+=("$name")
}

sources() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -- '*.cpp' '*.h'
    else
        find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print
    fi
}

format_check() {
    sources | xargs clang-format --dry-run --Werror && echo "every source file is formatted"
}

sanitized_suite() {
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCIRRANOX_SANITIZE=ON \
          -DCIRRANOX_BENCH=OFF >/dev/null &&
    cmake --build build-asan -j"$jobs" &&
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-asan --output-on-failure -j"$jobs"
}

build_suite() {
    cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
    cmake --build build-test -j"$jobs"
}

if [ $quick = 0 ]; then
    stage "Every source file formatted as .clang-format says" format_check
    stage "The whole suite under AddressSanitizer and UBSan" sanitized_suite
fi
stage "Building the whole suite" build_suite
[ ${#failed[@]} -eq 0 ] || printf 'Failed so far: %s\n' "${failed[@]}"

echo "== The whole suite"
ctest --test-dir build-test --output-on-failure -j"$jobs" || failed+=("The whole suite")
[ ${#failed[@]} -eq 0 ]
