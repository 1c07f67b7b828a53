#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source, script and build file names its licence in its first lines, so a
# file copied out of the tree still says under what terms.
# Usage: tests/lint/licence.sh SOURCE_DIR
set -euo pipefail
cd "$1"
# The files git keeps; a copy without git (the package's build) has build
# folders of its own in the tree and is not checked.
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git checkout: nothing to check"
    exit 77
fi
files=$(git ls-files -co --exclude-standard -- '*.cpp' '*.h' '*.sh' '*.py' '*.cmake' \
            '*CMakeLists.txt' '*.h.in' '*.rc.in' .ci/run)
missing=0
for f in $files; do
    if ! head -n 3 "$f" | grep -q 'SPDX-License-Identifier: MIT'; then
        echo "$f: no SPDX-License-Identifier line at the top"
        missing=1
    fi
done
[ $missing = 0 ] && echo "every source file names its licence"
exit $missing
