#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Build Cirranox and start it. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCIRRANOX_TESTS=OFF -DCIRRANOX_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target cirranox
exec build/cirranox "$@"
