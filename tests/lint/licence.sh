#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source, script and build file names its licence in its first lines, so a
# file copied out of the tree still says under what terms.
# Usage: tests/lint/licence.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files -co --exclude-standard -- '*.cpp' '*.h' '*.sh' '*.py' '*.cmake' \
                '*CMakeLists.txt' '*.h.in' '*.rc.in' .ci/run)
else
    # A copy without git, as the package build has: its build folders (build*, and
    # debhelper's obj-*) hold generated files.
    files=$(find . \( -path './build*' -o -path './obj-*' \) -prune -o \( -name '*.cpp' \
                -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name '*.cmake' \
                -o -name CMakeLists.txt -o -name '*.h.in' -o -name '*.rc.in' \) -print)
fi
missing=0
for f in $files; do
    if ! head -n 3 "$f" | grep -q 'SPDX-License-Identifier: MIT'; then
        echo "$f: no SPDX-License-Identifier line at the top"
        missing=1
    fi
done
[ $missing = 0 ] && echo "every source file names its licence"
exit $missing
