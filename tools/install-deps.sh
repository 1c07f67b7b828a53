#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages the build, the program and its tests need, only
# those that are missing. Usage: tools/install-deps.sh [run|test|windows]
# (windows: what tools/windows-check.sh needs besides deb-src lines in apt's sources)
# The build's and the program's own packages are debian/control's; only what
# the tests and the Windows check need besides is listed here.
set -euo pipefail
control=$(dirname "$0")/../debian/control

# relations FIELD: the package names in that field of debian/control, in every
# paragraph: continuation lines joined, versions, architectures, build
# profiles, substitution variables and all but the first of alternatives
# dropped.
relations() {
    awk -v field="$1" '/^[^ \t#]/ { on = (tolower($1) == tolower(field) ":") ; if (on) sub(/^[^:]*:/, "") }
                       /^$/ { on = 0 } on { print }' "$control" |
        tr ',' '\n' | sed -e 's/|.*//' -e 's/([^)]*)//g' -e 's/\[[^]]*\]//g' -e 's/<[^>]*>//g' |
        awk '$1 != "" && $1 !~ /^\$/ { print $1 }'
}

# What Build-Depends takes as given (build-essential's compiler and make),
# what it lists, and what the program needs to run (Depends). debhelper-compat
# stands for the package build's debhelper, which the test list names.
packages=(g++ make)
for p in $(relations Build-Depends) $(relations Depends); do
    [ "$p" = debhelper-compat ] || packages+=("$p")
done
if [ "${1:-run}" = test ]; then
    packages+=(xvfb xauth openbox xdotool wmctrl x11-utils weston qt6-wayland python3 clang strace
               libclang-rt-14-dev
               desktop-file-utils appstream clazy man-db qt6-l10n-tools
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
