#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A lambda connected without a context object runs after what it uses is gone:
# clazy's connect-3arg-lambda check over every source of the program and of its
# tests, tools and benchmarks (where the last two contextless connects were).
# A release build's commands carry GCC's -ffat-lto-objects, which clang
# ignores: that warning says nothing about the code.
# Usage: clazy.sh BUILD_DIR (with compile_commands.json) SOURCE_DIR
set -uo pipefail
build=$1
cd "$2" || exit 1
# Only what this build compiles: a source of another system's build (the
# Windows-only ones here) has no compile command for clazy to use.
mapfile -t files < <(find app platform conversion calculators clock tests bench tools fuzz -name '*.cpp' |
                     sort | while read -r f; do
                         grep -qF "/$f\"" "$build/compile_commands.json" && echo "$f"
                     done)
out=$(printf '%s\n' "${files[@]}" |
      xargs -P"$(nproc)" -n4 clazy-standalone -p "$build" --checks=connect-3arg-lambda \
            --extra-arg=-Wno-ignored-optimization-argument 2>&1)
status=$?
if [ $status -ne 0 ] || grep -q -E 'warning:|error:' <<<"$out"; then
    printf '%s\n' "$out"
    exit 1
fi
echo "connect-3arg-lambda: ${#files[@]} files without a contextless lambda connect"
