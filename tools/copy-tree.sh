#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copies the tree as it would be committed into DEST: tracked and new files,
# without what git ignores (build folders, an earlier package build's
# leftovers); outside git, everything but the build folders.
# Usage: tools/copy-tree.sh SRC DEST
set -euo pipefail
src=$1
dest=$2
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$src" ls-files -z --cached --others --exclude-standard |
        tar -C "$src" --null -T - --ignore-failed-read -cf - 2>/dev/null
else
    tar -C "$src" --exclude='./build*' --exclude='./obj-*' -cf - .
fi | tar -C "$dest" -xf -
