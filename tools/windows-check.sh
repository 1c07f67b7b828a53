#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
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


qtcmake=$qtdir/bin/qt-cmake
version=$(sed -n 's/^project(Cirranox VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
prefix=$work/wineprefix
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The Qt and MinGW libraries for the test programs in the build tree.
WINEPATH="$(winepath -w "$qtdir/bin" 2>/dev/null || echo "Z:${qtdir//\//\\}\\bin")"
WINEPATH="$WINEPATH;Z:\\usr\\lib\\gcc\\x86_64-w64-mingw32\\12-posix;Z:\\usr\\x86_64-w64-mingw32\\lib"
export WINEPATH
runtime=(/usr/lib/gcc/x86_64-w64-mingw32/*-posix/libstdc++-6.dll
         /usr/lib/gcc/x86_64-w64-mingw32/*-posix/libgcc_s_seh-1.dll
         /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)
dist=$work/Cirranox
msi=$work/Cirranox-$version.0-x64.msi
zipfile=$work/Cirranox-$version.0-x64-portable.zip

# Release build, every warning counted: the Windows code compiles without one.
build_cirranox() {
    mkdir -p "$work"
    "$qtcmake" -S "$src" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCIRRANOX_BENCH=OFF \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$src/tests/windows/wine-run.sh" >"$work/check-configure.log" 2>&1 ||
        { tail -n 20 "$work/check-configure.log"; return 1; }
    cmake --build "$work" --clean-first --parallel "$jobs" >"$work/check-build.log" 2>&1 ||
        { grep -m 20 -A 5 'error' "$work/check-build.log"; return 1; }
    if grep -q 'warning:' "$work/check-build.log"; then grep -A 3 'warning:' "$work/check-build.log"; return 1; fi
}

# A Wine prefix of the suite's own. Liberation Sans answers for Arial, and
# DejaVu Sans is there for the desktop-font rows, as Windows' font
# replacements set them.
make_prefix() {
    wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
    wineboot -i >/dev/null 2>&1 || return 1
    wineserver -w
    local fonts=$prefix/drive_c/windows/Fonts
    cp /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf \
       /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$fonts/" || return 1
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ \
        /d 'Liberation Sans' /f >/dev/null 2>&1 || return 1
    # A program Qt ends on purpose (a fatal error) ends; no crash dialog waits.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
        >/dev/null 2>&1 || return 1
    wineserver -w
}

run_suite() {
    TZ=UTC ctest --test-dir "$work" --parallel "$jobs" --timeout 600 --output-on-failure \
        >"$work/check-ctest.log" 2>&1
    local status=$?
    grep -E '^ *[0-9]+/[0-9]+ Test|tests passed|FAILED|Failed|Timeout' "$work/check-ctest.log" | tail -n 40
    return $status
}

# The folder both packages hold: the program, the Qt libraries and plugins it
# loads, the MinGW runtime, all stripped.
make_dist() {
    rm -rf "$dist"
    mkdir -p "$dist/platforms" "$dist/styles" "$dist/share/cirranox"
    cp "$work/cirranox.exe" "$dist/" &&
    cp "$qtdir"/bin/Qt6{Core,Gui,Widgets}.dll "${runtime[@]}" "$dist/" &&
    cp "$qtdir/plugins/platforms/qwindows.dll" "$dist/platforms/" &&
    cp "$qtdir/plugins/styles/qwindowsvistastyle.dll" "$dist/styles/" &&
    cp "$work/share/cirranox/cirranox-dense.rcc" "$dist/share/cirranox/" || return 1
    find "$dist" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded
    # Only Windows' own libraries besides the ones in the folder.
    local missing
    missing=$(find "$dist" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-objdump -p |
              sed -n 's/^\tDLL Name: //p' | sort -u | while read -r dll; do
                  # api-ms-win-* name API sets, which Windows itself resolves.
                  [[ $dll == api-ms-win-* ]] || [ -e "$dist/$dll" ] ||
                      [ -e "$prefix/drive_c/windows/system32/${dll,,}" ] ||
                      echo "$dll"
              done)
    [ -z "$missing" ] || { echo "not in the folder nor in Windows: $missing"; return 1; }
}

make_zip() {
    rm -f "$zipfile"
    (cd "$work" && zip -qr9 "$zipfile" Cirranox)
}

make_msi() {
    rm -f "$msi"
    cp "$src/assets/icons/cirranox.ico" "$work/cirranox.ico"
    (cd "$work" && wixl -a x64 -D Dist="$(basename "$dist")" -D Version="$version.0" \
        -D Icon=cirranox.ico -o "$msi" "$src/tools/windows/cirranox.wxs")
}

wine_path() { wine cmd /c echo "$1" 2>/dev/null | tr -d '\r'; }
reg_value() { # reg_value NAME: the program's setting, or nothing
    wine reg query 'HKCU\Software\Cirranox\Vantorel\Options' /v "$1" 2>/dev/null |
        tr -d '\r' | awk -v n="$1" '$1 == n && $2 == "REG_SZ" { print $3 }'
}

install_msi() {
    wine msiexec /i "$(winepath -w "$msi")" /qn >/dev/null 2>&1 || return 1
    wineserver -w
    local local_app
    local_app=$(winepath -u "$(wine_path '%LOCALAPPDATA%')")
    installed=$local_app/Programs/Cirranox
    local menu
    menu=$(winepath -u "$(wine_path '%APPDATA%')")/Microsoft/Windows/Start\ Menu/Programs
    [ -x "$installed/cirranox.exe" ] || { echo "no $installed/cirranox.exe"; return 1; }
    [ -e "$installed/platforms/qwindows.dll" ] || { echo "no platform plugin"; return 1; }
    [ -e "$menu/Cirranox.lnk" ] || { echo "no Start-menu shortcut in $menu"; return 1; }
    # Apps & Features: Windows lists a per-user install from HKCU, Wine keeps
    # every entry in HKLM.
    local entry
    entry=$(for root in HKCU HKLM; do
                wine reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null
            done | tr -d '\r' | awk '/^HKEY/ { key = $0 } /DisplayName +REG_SZ +Cirranox$/ { print key }')
    [ -n "$entry" ] || { echo "no Apps & Features entry"; return 1; }
    local values
    values=$(wine reg query "$(echo "$entry" | head -n 1)" 2>/dev/null | tr -d '\r')
    echo "$values" | grep -Eq "DisplayVersion +REG_SZ +$version.0$" &&
        echo "$values" | grep -q 'Publisher *REG_SZ *The Cirranox Project' ||
        { echo "the Apps & Features entry lacks the version or publisher:"; echo "$values"; return 1; }
    # Its icon: Windows shows the MSI's ARPPRODUCTICON (Wine lists no icons).
    # (msiinfo writes a table's binary streams into ./<Table>/, so it runs in the build.)
    (cd "$work" && msiinfo export "$msi" Property | tr -d '\r' |
        grep -q $'^ARPPRODUCTICON\tcirranox.ico$' &&
        msiinfo export "$msi" Icon | tr -d '\r' | grep -q '^cirranox.ico') ||
        { echo "the MSI carries no icon for Apps & Features"; return 1; }
}

uninstall_msi() {
    wine msiexec /x "$(winepath -w "$msi")" /qn >/dev/null 2>&1 || return 1
    wineserver -w
    [ ! -e "$installed" ] || { echo "left behind:"; find "$installed"; return 1; }
    local menu
    menu=$(winepath -u "$(wine_path '%APPDATA%')")/Microsoft/Windows/Start\ Menu/Programs
    [ ! -e "$menu/Cirranox.lnk" ] || { echo "the shortcut stayed"; return 1; }
    # The settings stay, as Windows programs leave theirs.
    [ -n "$(reg_value vantoreltop)" ] || { echo "the settings went with the program"; return 1; }
}

log "Cirranox $version for Windows in $work"
step "Qt $qtver for MinGW" build_qt || true
[ "${1:-}" = --qt-only ] && exit $failed
[ -f "$qtdir/.complete" ] || { echo "FAIL (no Qt for MinGW)"; exit 1; }
started=$SECONDS
step "cross build, no warnings" build_cirranox
step "Wine prefix with Liberation Sans for Arial" make_prefix
step "test suites under Wine" run_suite
step "portable folder with only what the program loads" make_dist
step "portable zip" make_zip
step "MSI installer" make_msi
step "install the MSI per user" install_msi
. "$src/tools/windows/drive.sh"
step "uninstall leaves no file" uninstall_msi
wineserver -k 2>/dev/null || true
if [ -f "$msi" ] && [ -f "$zipfile" ]; then
    log "sizes: MSI $(stat -c %s "$msi") bytes, zip $(stat -c %s "$zipfile") bytes," \
        "installed $(du -sb "$dist" | cut -f1) bytes"
    (cd "$work" && sha256sum "$(basename "$msi")" "$(basename "$zipfile")")
fi
log "took $(((SECONDS - started) / 60)) min after Qt"
if [ $failed -eq 0 ]; then echo "PASS: Cirranox $version for Windows"; else echo "FAIL: Cirranox $version for Windows"; fi
exit $failed
