#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# on-xvfb.sh COMMAND...: runs COMMAND on an X server of its own, for the rows
# that need what only a real display has (X11's selection, pasted with the
# middle button). The server takes the first display number free and says
# which once it accepts clients, so parallel runs never meet on one display.
# A Qt program given "-platform xcb" then uses it.
set -euo pipefail
said=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$said" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$said"' EXIT
until grep -q '^[0-9]' "$said" 2>/dev/null; do
    kill -0 "$xvfb" 2>/dev/null || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
DISPLAY=":$(head -n 1 "$said")" env -u XAUTHORITY -u WAYLAND_DISPLAY "$@"
