#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a real X display with a window manager: the splash comes
# first and alone, the main window replaces it (as the program's own record of
# the windows it shows says, written by the preloaded inspector), a close request through the window manager
# ends the process, and the position is in the settings store afterwards.
set -euo pipefail

inner() {
    set -euo pipefail
    # Each wait below lasts until its event, however slow a loaded machine or
    # a sanitizer build is; the limit is for a hang only.
    local hang=120
    # until_seen WHAT COMMAND...: polls COMMAND until it prints something and
    # prints that; fails on a hang, or on the program's end if it was started.
    until_seen() {
        local what=$1 deadline=$((SECONDS + hang)) seen
        shift
        while :; do
            seen=$("$@") || exit 1
            [ -n "$seen" ] && { echo "$seen"; return 0; }
            if [ -n "${app:-}" ] && ! kill -0 "$app" 2>/dev/null; then
                echo "FAIL: the program ended before $what" >&2
                exit 1
            fi
            [ $SECONDS -lt $deadline ] || { echo "FAIL: no $what in ${hang} s" >&2; exit 1; }
            sleep 0.05
        done
    }
    # The program's own record of the windows it shows, line by line as each
    # is shown or hidden (see inspector.cpp): polling from outside can miss
    # the splash's second on a loaded machine.
    local record=$CIRRANOX_WINDOWS
    LD_PRELOAD=$CIRRANOX_E2E_PRELOAD "$CIRRANOX_E2E_BIN" &
    app=$!
    trap 'kill $app 2>/dev/null && wait $app 2>/dev/null || true' EXIT
    local start=$SECONDS

    main_in_record() { grep -m 1 ' shown MainForm ' "$record" 2>/dev/null || true; }
    until_seen "main window" main_in_record >/dev/null
    echo "windows as the program showed them:"
    sed 's/^/    /' "$record"
    # The splash comes first, alone, and is gone when the main window shows.
    local first splash_shown main_shown
    first=$(awk '$2 == "shown" { print $3; exit }' "$record")
    [ "$first" = SplashScreen ] || { echo "FAIL: the first window shown was ${first:-none}, not the splash" >&2; exit 1; }
    splash_shown=$(awk '$2 == "shown" && $3 == "SplashScreen" { print $1; exit }' "$record")
    main_shown=$(awk '$2 == "shown" && $3 == "MainForm" { print $1; exit }' "$record")
    # By the record's order, which is the order things happened in.
    local hidden_at main_at
    hidden_at=$(grep -n -m 1 ' hidden SplashScreen ' "$record" | cut -d: -f1)
    main_at=$(grep -n -m 1 ' shown MainForm ' "$record" | cut -d: -f1)
    [ -n "$hidden_at" ] && [ "$hidden_at" -lt "$main_at" ] ||
        { echo "FAIL: the splash was still up when the main window showed" >&2; exit 1; }
    echo "splash shown for $((main_shown - splash_shown)) ms before the main window"

    # The main window on the X display, for the window manager to close.
    # (Qt adds NORMAL to the splash's type as a fallback.)
    first_main() {
        for w in $(xdotool search --onlyvisible --class cirranox 2>/dev/null); do
            local type
            type=$(xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null) || continue
            case "$type" in
                *_NET_WM_WINDOW_TYPE_SPLASH*) ;;
                *_NET_WM_WINDOW_TYPE_NORMAL*) echo "$w"; return 0 ;;
            esac
        done
        return 0
    }
    local main
    main=$(until_seen "main window on the display" first_main)
    [ "$(xdotool getwindowname "$main")" = Cirranox ] || { echo "FAIL: the main window is not titled Cirranox"; exit 1; }
    local shown=$((SECONDS - start))
    echo "main window shown after ~${shown}s"

    # Ask politely, as the close box does.
    wmctrl -i -c "$main"
    local deadline=$((SECONDS + hang))
    while kill -0 "$app" 2>/dev/null; do
        if [ $SECONDS -ge $deadline ]; then
            echo "FAIL: the program was still running ${hang} s after the close request"
            kill "$app"
            exit 1
        fi
        sleep 0.05
    done
    wait "$app" || { echo "FAIL: the program exited with an error"; exit 1; }
}
if [ "${1:-}" = --inner ]; then
    inner
    exit 0
fi

bin=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
export CIRRANOX_E2E_BIN="$bin"
export CIRRANOX_WINDOWS="$work/windows"
# The inspector, behind the sanitizer runtime when the program carries one:
# that runtime insists on being loaded first.
inspector=$(realpath "$2")
asan=$(ldd "$bin" | awk '/libasan\.so/ { print $3 }')
export CIRRANOX_E2E_PRELOAD="${asan:+$asan:}$inspector"
# An X server of our own with openbox managing it.
python3 "$(dirname "$0")/../support/desktop.py" --wm -- "$0" --inner

conf="$XDG_CONFIG_HOME/Cirranox/Vantorel.conf"
[ -f "$conf" ] || { echo "FAIL: no settings file at $conf"; exit 1; }
grep -Eq '^vantoreltop=-?[0-9]+$' "$conf" || { echo "FAIL: no top edge saved"; cat "$conf"; exit 1; }
grep -Eq '^vantorelleft=-?[0-9]+$' "$conf" || { echo "FAIL: no left edge saved"; cat "$conf"; exit 1; }
echo "PASS: closed through the window manager, position saved"
