#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and tests the Debian package on Debian 13 (trixie, Qt 6.8, GCC 14) in
# a chroot, as tests/package/build-and-lint.sh does here: dpkg-buildpackage
# with the headless suite, no compiler warning, the package's contents, and
# lintian. Run it by hand, as root: the first run makes the chroot with
# debootstrap (about 10 minutes and 2 GB); later runs reuse it.
#   sudo tools/debian13-check.sh [CHROOT_DIR]     (default /var/tmp/cirranox-trixie)
# The archive is the first Debian one in this machine's apt sources, or
# $DEBIAN_MIRROR. Exits 0 only when every check passed; the last line says so.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
root=${1:-/var/tmp/cirranox-trixie}
jobs=$(($(nproc) < 8 ? $(nproc) : 8))

[ "$(id -u)" -eq 0 ] || { echo "run as root: chroot and debootstrap need it" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "install debootstrap first" >&2; exit 2; }

# The host's own Debian archive: "URIs:" in deb822 sources, or a one-line
# "deb URI suite" entry; the security archive serves no base system.
mirror=${DEBIAN_MIRROR:-}
if [ -z "$mirror" ]; then
    mirror=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
             sed -n 's/^URIs:[[:space:]]*//p' | tr ' ' '\n' |
             grep -E '/debian/?$' | head -n 1 || true)
fi
if [ -z "$mirror" ]; then
    mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
             awk '$1 == "deb" && $2 ~ /\/debian\/?$/ { print $2; exit }' || true)
fi
mirror=${mirror:-http://deb.debian.org/debian}

if ! grep -qs '^VERSION_CODENAME=trixie$' "$root/etc/os-release"; then
    [ ! -e "$root" ] || [ -z "$(ls -A "$root")" ] ||
        { echo "$root exists and is not a Debian 13 chroot; give another folder" >&2; exit 2; }
    echo "== debootstrap trixie $root $mirror"
    debootstrap --variant=buildd trixie "$root" "$mirror"
fi

mounted=()
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || true; done
}
trap cleanup EXIT
mountin() { # mountin TARGET MOUNT-ARGS...
    local target=$root$1
    shift
    mountpoint -q "$target" && return 0
    mount "$@" "$target"
    mounted+=("$target")
}
mountin /proc -t proc proc
mountin /dev/pts -t devpts -o newinstance,ptmxmode=0666 devpts
mkdir -p "$root/dev/shm"
mountin /dev/shm -t tmpfs -o mode=1777 tmpfs
cp /etc/resolv.conf "$root/etc/resolv.conf"

# A plain user builds, as Debian's build daemons do; the tree as it would be
# committed goes into its home.
inchroot() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"; }
inchroot sh -c 'id builder >/dev/null 2>&1 || useradd --create-home builder'
rm -rf "$root/home/builder/cirranox"
mkdir "$root/home/builder/cirranox"
"$src/tools/copy-tree.sh" "$src" "$root/home/builder/cirranox"
inchroot chown -R builder:builder /home/builder/cirranox

echo "== build dependencies from debian/control, and lintian"
echo "deb $mirror trixie main" >"$root/etc/apt/sources.list"
inchroot sh -c 'apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq /home/builder/cirranox >/dev/null &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        lintian git >/dev/null'
inchroot sh -c 'echo "Debian $(cat /etc/debian_version), Qt $(dpkg-query -W -f "\${Version}" \
    qt6-base-dev), $(gcc --version | head -n 1)"'

status=0
chroot --userspec=builder:builder "$root" /usr/bin/env -i PATH=/usr/bin:/bin \
    HOME=/home/builder LC_ALL=C.UTF-8 CIRRANOX_PACKAGE_JOBS="$jobs" \
    /home/builder/cirranox/tests/package/build-and-lint.sh /home/builder/cirranox || status=$?
if [ $status -eq 0 ]; then
    echo "Debian 13: PASS"
else
    echo "Debian 13: FAIL"
fi
exit $status
