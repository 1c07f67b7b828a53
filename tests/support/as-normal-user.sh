#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# as-normal-user.sh COMMAND...: runs COMMAND as a user who is not root, for the
# rows that need one (root may write any file, so a file its user may not
# write looks like any other). Run by a normal user, it runs COMMAND as that
# user; run as root (CI on a fresh machine), as the system user
# cirranox-test, made here if it is not there yet, with a home of its own for
# the run. Exits 77, CTest's skip, where no such user can be had.
set -uo pipefail
[ "$(id -u)" = 0 ] || exec "$@"
user=cirranox-test
if ! id -u "$user" >/dev/null 2>&1; then
    # Another run beside this one may make it first.
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
        "$user" >/dev/null 2>&1 || id -u "$user" >/dev/null 2>&1 || {
        echo "SKIP: no user but root to run as: useradd could not make $user"
        exit 77
    }
fi
as_user() { setpriv --reuid="$user" --regid="$user" --init-groups -- "$@"; }
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
# The program and the sanitizer's suppressions copied into that home: the
# tree may lie where only root can reach (a checkout in /root, a package
# build's private copy). A test program carries everything else it needs.
cp "$1" "$home/" || exit 1
program="$home/$(basename "$1")"
shift
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]+) ]]; then
    cp "${BASH_REMATCH[1]}" "$home/lsan.supp" || exit 1
    LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/$home/lsan.supp}
fi
chown -R "$user:" "$home" || exit 1
cd "$home" || exit 1
HOME=$home as_user "$program" "$@"
