#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a real X display with no session bus, started from a
# folder that holds a marker script named dbus-launch, with "." and an empty
# entry in PATH: the D-Bus library, finding no bus, starts dbus-launch, and
# must never find the one in the current folder. Where dbus-launch is
# installed the library runs it by its full path first, so it is hidden here
# (a private mount namespace, as root) to make the library search PATH.
# Usage: searchpath.sh CIRRANOX_BINARY
set -euo pipefail
# On an X server of its own.
[ "${1:-}" = --inner ] || exec python3 "$(dirname "$0")/../support/desktop.py" -- "$0" --inner "$@"
app_bin=$2
skip=77
hang=$((SECONDS + 120)) # for a hang only

work=$(mktemp -d)
trap 'kill ${app:-} 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/cwd" "$work/config"
cat >"$work/cwd/dbus-launch" <<EOF
#!/bin/sh
echo "\$0 \$*" >>"$work/marker"
exit 1
EOF
chmod +x "$work/cwd/dbus-launch"

# unshare ... hide COMMAND...: COMMAND with the installed dbus-launch out of
# reach, or as it is where there is none.
hide=()
installed=$(command -v dbus-launch || true)
if [ -n "$installed" ]; then
    if [ "$(id -u)" -ne 0 ] || ! command -v unshare >/dev/null; then
        echo "SKIP: dbus-launch is installed, and hiding it needs root and unshare"
        exit $skip
    fi
    hide=(unshare --mount --propagation private sh -c
          'mount --bind /dev/null "$0" && shift && exec "$@"' "$installed" --)
fi

cd "$work/cwd"
env -u DBUS_SESSION_BUS_ADDRESS -u XAUTHORITY PATH=".::$PATH" XDG_CONFIG_HOME="$work/config" \
    QT_QPA_PLATFORM=xcb "${hide[@]}" "$app_bin" >"$work/log" 2>&1 &
app=$!
# The main window (not the splash before it) shows after Qt has connected
# to D-Bus.
main_window() {
    local w
    for w in $(xdotool search --onlyvisible --class cirranox 2>/dev/null); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -v _NET_WM_WINDOW_TYPE_SPLASH |
            grep -q _NET_WM_WINDOW_TYPE_NORMAL && return 0
    done
    return 1
}
until main_window; do
    kill -0 "$app" 2>/dev/null || { echo "FAIL: the program ended at start"; cat "$work/log"; exit 1; }
    [ $SECONDS -lt $hang ] || { echo "FAIL: no window in time"; exit 1; }
    sleep 0.05
done
kill -TERM "$app"
status=0
wait "$app" || status=$?
app=
[ $status -eq 0 ] || { echo "FAIL: the program ended with status $status"; cat "$work/log"; exit 1; }
if [ -e "$work/marker" ]; then
    echo "FAIL: the program started a dbus-launch from the current folder:"
    cat "$work/marker"
    exit 1
fi
echo "PASS: nothing in the current folder ran"
