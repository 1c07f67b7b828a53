#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# `cmake --install` puts the program, its launcher, icons, AppStream data and
# manual page in their places, and they pass the desktop's validators and man's
# own check.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
[ -x "$prefix/bin/cirranox" ] || fail "no bin/cirranox"
desktop="$prefix/share/applications/org.cirranox.Cirranox.desktop"
metainfo="$prefix/share/metainfo/org.cirranox.Cirranox.metainfo.xml"
[ -f "$desktop" ] || fail "no launcher"
[ -f "$metainfo" ] || fail "no metainfo"
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/org.cirranox.Cirranox.png"
    [ -f "$icon" ] || fail "no ${size}px icon"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/org.cirranox.Cirranox.svg" ] || fail "no scalable icon"
[ -f "$prefix/share/cirranox/cirranox-dense.rcc" ] || fail "no @2x pictures"
manpage="$prefix/share/man/man1/cirranox.1"
[ -f "$manpage" ] || fail "no manual page"
# man's check as lintian runs it: any groff warning is a fault of the page.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
           man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "manual page: $warnings"
desktop-file-validate "$desktop" || fail "launcher does not validate"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "metainfo does not validate"
echo "PASS: installed and validated"
