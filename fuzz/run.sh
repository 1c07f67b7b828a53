#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Random exploration with libFuzzer, apart from the test command: builds the
# fuzz targets with clang (build-fuzz/) and runs each for SECONDS (default 600)
# from a copy of its committed corpus, so the corpus itself never changes.
# A crash is kept in fuzz/found/; commit it to fuzz/corpus/TARGET/ under a name
# that says what it caught, and the test command replays it from then on.
# Usage: fuzz/run.sh [SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
seconds=${1:-600}
build="$top/build-fuzz"
"$top/tools/install-deps.sh" test
cmake -S "$top" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCIRRANOX_FUZZ=ON \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$here/found"
status=0
for target in "$build"/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus="$work/$name"
    mkdir -p "$corpus"
    cp -r "$here/corpus/${name#fuzz_}"/. "$corpus"/
    echo "== $name for ${seconds}s"
    if ! "$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
            -artifact_prefix="$here/found/$name-" "$corpus" >"$work/$name.log" 2>&1; then
        tail -n 40 "$work/$name.log"
        echo "FAIL: $name (input kept in fuzz/found/)"
        status=1
    else
        grep -E '^(#[0-9]+\s+DONE|Done)' "$work/$name.log" | tail -n 1 || true
    fi
done
exit $status
