#!/usr/bin/env bash
# Builds Cirranox for 64-bit Windows with MinGW-w64 and checks it under Wine,
# as tools/debian13-check.sh does for Debian 13. Run it by hand:
#   tools/windows-check.sh [--qt-only]
# Qt is not packaged for MinGW, so the first run builds Debian's own qt6-base
# source (the host's Qt version) into a cache folder outside the tree and
# later runs reuse it:
#   ${CIRRANOX_QT_CACHE:-$HOME/.cache/cirranox}/qt-<version>-mingw
# Needs: g++-mingw-w64-x86-64-posix, wine, wine64, wixl, msitools, dpkg-dev,
# ninja-build, xvfb, openbox, imagemagick, zip, and deb-src lines in apt's
# sources. Prints PASS or FAIL per step; the last line is the verdict, and it
# exits 0 only when every step passed.
set -uo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
jobs=${CIRRANOX_JOBS:-$(nproc)}
qtver=$(dpkg-query -W -f '${Version}' qt6-base-dev 2>/dev/null | sed 's/+.*//')
[ -n "$qtver" ] || { echo "qt6-base-dev is not installed; the Windows Qt matches its version" >&2; exit 2; }
cache=${CIRRANOX_QT_CACHE:-$HOME/.cache/cirranox}
qtdir=$cache/qt-$qtver-mingw
qtsrc=$cache/src/qt-$qtver
hostinfo=$(dirname "$(find /usr/lib -path '*/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake' -print -quit)")
work=${CIRRANOX_WINDOWS_BUILD:-$src/build-windows}
failed=0
step() { # step NAME COMMAND...: runs COMMAND, says PASS or FAIL for NAME
    local name=$1
    shift
    if "$@"; then echo "PASS $name"; else echo "FAIL $name"; failed=1; fi
}
log() { echo "== $*"; }

# Qt for MinGW: the Debian source with its patches, only the modules and
# plugins Cirranox loads. The tablet code needs wintab.h, which MinGW lacks.
build_qt() {
    [ -f "$qtdir/.complete" ] && { log "Qt $qtver for MinGW from the cache $qtdir"; return 0; }
    local started=$SECONDS
    log "building Qt $qtver for MinGW into $qtdir (once)"
    mkdir -p "$cache/src"
    if [ ! -d "$qtsrc" ]; then
        (cd "$cache/src" && apt-get source -qq --download-only "qt6-base=$(dpkg-query -W -f '${Version}' qt6-base-dev)") || return 1
        dpkg-source -x "$cache"/src/qt6-base_*.dsc "$qtsrc.tmp" >/dev/null || return 1
        mv "$qtsrc.tmp" "$qtsrc"
    fi
    mkdir -p "$qtdir"
    # qt-cmake from the install chain-loads this file, so it lives in the cache.
    cp "$src/tools/mingw-w64.cmake" "$qtdir/mingw-w64.cmake"
    rm -rf "$cache/build-qt-$qtver"
    nice -n 5 cmake -S "$qtsrc" -B "$cache/build-qt-$qtver" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qtdir/mingw-w64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$qtdir" -DCMAKE_BUILD_TYPE=Release \
        -DQT_HOST_PATH=/usr -DQt6HostInfo_DIR="$hostinfo" \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF \
        -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_zstd=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
        -DFEATURE_sql=OFF -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF \
        >"$cache/qt-configure.log" 2>&1 || { tail -n 30 "$cache/qt-configure.log"; return 1; }
    nice -n 5 cmake --build "$cache/build-qt-$qtver" --parallel "$jobs" \
        >"$cache/qt-build.log" 2>&1 || { grep -m 20 -B 5 'error' "$cache/qt-build.log"; return 1; }
    cmake --install "$cache/build-qt-$qtver" >/dev/null || return 1
    rm -rf "$cache/build-qt-$qtver"
    touch "$qtdir/.complete"
    log "Qt built in $(((SECONDS - started) / 60)) min; install $(du -sh "$qtdir" | cut -f1)"
}

step "Qt $qtver for MinGW" build_qt
[ "${1:-}" = --qt-only ] && exit $failed
