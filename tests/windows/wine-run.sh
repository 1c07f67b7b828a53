#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a Windows test program under Wine for CTest (the cross build's
# CMAKE_CROSSCOMPILING_EMULATOR). Wine hides the host's QT_ variables from
# Windows programs, as they steer the host's own Qt, so the ones the test sets
# are handed on by a batch file's `set`. QT_FORCE_STDERR_LOGGING puts QtTest's
# output and Qt's messages on the pipes: without a console window, Windows Qt
# sends them to the debugger.
set -e
exe=$1
shift
batch=$(mktemp --suffix=.bat)
trap 'rm -f "$batch"' EXIT
{
    echo '@echo off'
    echo 'set "QT_FORCE_STDERR_LOGGING=1"'
    env | sed -n 's/^\(QT_[A-Za-z0-9_]*=.*\)$/set "\1"/p'
    printf '"%s"' "$(winepath -w "$exe")"
    for arg in "$@"; do printf ' "%s"' "$arg"; done
    printf '\r\nexit /b %%ERRORLEVEL%%\r\n'
} >"$batch"
set +e
wine cmd /c "$(winepath -w "$batch")"
