#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package as a user would from a fresh clone
# (`dpkg-buildpackage -us -uc -b`), on a copy of the source tree so the tree
# itself stays clean, and checks the result: its name and version, what it
# holds and depends on, the program's own version, and lintian with no error
# and no warning; the compiler must not warn either. Usage: build-and-lint.sh SOURCE_DIR
set -euo pipefail
src=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The tree as it would be committed.
mkdir "$work/cirranox"
"$src/tools/copy-tree.sh" "$src" "$work/cirranox"

cd "$work/cirranox"
echo "== dpkg-buildpackage -us -uc -b"
DEB_BUILD_OPTIONS="parallel=${CIRRANOX_PACKAGE_JOBS:-4}" \
    dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1 ||
    { grep -A8 "CMake Error" "$work/build.log" | head -n 40 || true; tail -n 60 "$work/build.log"
      fail "dpkg-buildpackage failed (log above)"; }
grep -q "100% tests passed" "$work/build.log" || fail "the build ran no tests"
grep -m1 "100% tests passed" "$work/build.log"
# The compiler's own form, file:line:column: warning: ...
if grep -E '^[^ ]+:[0-9]+:[0-9]+: warning: ' "$work/build.log"; then
    fail "the compiler warned (lines above)"
fi

version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
deb="$work/cirranox_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"); built: $(cd "$work" && ls ./*.deb)"
echo "built $(basename "$deb")"

contents=$(dpkg-deb -c "$deb")
for path in usr/bin/cirranox usr/share/man/man1/cirranox.1.gz \
            usr/share/applications/org.cirranox.Cirranox.desktop \
            usr/share/metainfo/org.cirranox.Cirranox.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/org.cirranox.Cirranox.svg \
            usr/share/icons/hicolor/48x48/apps/org.cirranox.Cirranox.png \
            usr/share/cirranox/cirranox-dense.rcc \
            usr/share/doc/cirranox/copyright; do
    grep -q " \./$path\$" <<<"$contents" || fail "the package holds no /$path"
done
depends=$(dpkg-deb -f "$deb" Depends)
for dep in fonts-liberation tzdata libqt6widgets6; do
    grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

# The packaged program reports the changelog's upstream version, with no
# display and no locale, and says nothing else.
dpkg-deb -x "$deb" "$work/root"
shown=$(env -i "$work/root/usr/bin/cirranox" --version 2>"$work/version.err") ||
    fail "cirranox --version failed"
[ "$shown" = "Cirranox ${version%-*}" ] ||
    fail "the program says '$shown', the changelog ${version}"
[ ! -s "$work/version.err" ] || fail "cirranox --version also wrote: $(cat "$work/version.err")"

echo "== lintian"
status=0
report=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) || status=$?
grep -v '^running with root privileges is not recommended!$' <<<"$report" || true
[ $status -eq 0 ] || fail "lintian reports an error or a warning"
echo "PASS: $(basename "$deb") built, holds what it should, lintian-clean"
