#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages the build, the program and its tests need, only
# those that are missing. Usage: tools/install-deps.sh [run|test|windows]
# (windows: what tools/windows-check.sh needs besides deb-src lines in apt's sources)
set -euo pipefail

packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation tzdata)
if [ "${1:-run}" = test ]; then
    packages+=(xvfb xauth openbox xdotool wmctrl x11-utils weston qt6-wayland python3 clang strace
               libclang-rt-14-dev
               desktop-file-utils appstream clazy man-db
               build-essential debhelper dpkg-dev lintian
               passwd util-linux) # useradd and setpriv, for the rows run as a normal user
fi
if [ "${1:-run}" = windows ]; then
    packages+=(g++-mingw-w64-x86-64-posix wine wine64 wixl msitools dpkg-dev ninja-build zip python3
               xvfb openbox xdotool x11-utils imagemagick fonts-dejavu-core)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# Another apt (unattended upgrades on a fresh machine) may hold the dpkg lock
# or the package lists' lock: wait for either, up to ten minutes, instead of
# failing at once. apt waits for the dpkg lock itself; for the lists' lock
# "apt-get update" has no such option, so it is tried again while that lock
# is what stops it.
wait_seconds=600
wait_lock=(-o DPkg::Lock::Timeout=$wait_seconds)
echo "Installing: ${missing[*]}"
deadline=$((SECONDS + wait_seconds))
until errors=$("${sudo[@]}" apt-get "${wait_lock[@]}" update -qq 2>&1 >/dev/null); do
    if ! grep -q 'lists/lock' <<<"$errors" || [ $SECONDS -ge $deadline ]; then
        echo "$errors" >&2
        exit 1
    fi
    [ -n "${told:-}" ] || { echo "Waiting for another apt to release the package lists..."; told=1; }
    sleep 2
done
[ -z "$errors" ] || echo "$errors" >&2
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait_lock[@]}" install -y -qq \
    --no-install-recommends "${missing[@]}"
