#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Regenerates the README's screenshots: every tab, the splash and the About
# window, rendered by the program's own widgets (no window-manager frame).
# Usage: tools/screenshots.sh [BUILD_DIR] [OUT_DIR] [SCALE] [dark]
#   SCALE 2 renders at QT_SCALE_FACTOR=2 to check the layout at high DPI;
#   dark renders under a dark desktop palette.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
out=${2:-docs/screenshots}
scale=${3:-1}
look=${4:-}
cmake --build "$build" --target cirranox-screenshots >/dev/null


QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$scale" LC_ALL=C.UTF-8 \
    "$build/tools/cirranox-screenshots" "$out" $look 2> >(grep -v -e propagateSizeHints -e XDG_RUNTIME_DIR >&2)
echo "Screenshots written to $out"
