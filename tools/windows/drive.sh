# The installed program driven end to end under Xvfb and openbox, as a user
# drives it, and read back as Windows sees it: the probe's list of windows
# (place, title, topmost) and the registry. Sourced by tools/windows-check.sh
# after the install step; every wait has a hang limit and nothing else.

probe=$(winepath -w "$work/tests/cirranox_probe.exe")
shots=$work/screenshots
twips_per_px=15

start_display() {
    local n
    for n in $(seq 90 190); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
    done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=:$n
    wait_for "the X display" xdpyinfo || return 1
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    wait_for "the window manager" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}

stop_display() {
    wineserver -k 2>/dev/null || true
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
    wait "${wm_pid:-}" "${xvfb_pid:-}" 2>/dev/null
    unset DISPLAY
}

wait_for() { # wait_for WHAT COMMAND...: true once COMMAND is, within 60 s
    local what=$1 i
    shift
    for i in $(seq 300); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    echo "gave up waiting for $what"
    return 1
}

windows() { wine "$probe" windows 2>/dev/null | tr -d '\r'; }
# The program's main window, as "pid x y width height topmost|normal".
main_window() { windows | awk '$7 == "Cirranox" && NF == 7 { print $1, $2, $3, $4, $5, $6; exit }'; }
has_main() { [ -n "$(main_window)" ]; }
gone() { ! windows | awk '$7 == "Cirranox"' | grep -q .; }
xid() { xdotool search --onlyvisible --name '^Cirranox$' | head -n 1; }

start_program() {
    (cd "$installed" && exec wine "$installed/cirranox.exe" >/dev/null 2>&1) &
    app_pid=$!
}

# The splash first (a frameless window without a title), then the main window
# alone.
splash_then_main() {
    start_program
    local i list splash=0
    for i in $(seq 300); do
        list=$(windows)
        if echo "$list" | awk '$7 == "" && $4 > 300' | grep -q . &&
            ! echo "$list" | grep -q ' Cirranox$'; then
            splash=1
        fi
        if echo "$list" | grep -q ' Cirranox$'; then
            [ $splash -eq 1 ] || { echo "the main window came without the splash"; return 1; }
            wait_for "the splash to close" sh -c "! wine '$probe' windows 2>/dev/null | tr -d '\r' | awk '\$7 == \"\" && \$4 > 300' | grep -q ."
            return
        fi
        sleep 0.1
    done
    echo "no main window"; return 1
}

move_to() { # move_to X Y: the user drags the window there
    xdotool windowmove "$(xid)" "$1" "$2"
    wait_for "the window at $1,$2" sh -c "wine '$probe' windows 2>/dev/null | tr -d '\r' | awk '\$7 == \"Cirranox\" && \$2 == $1 && \$3 == $2' | grep -q ."
}

place_saved() { # place_saved X Y: the registry holds that place, in twips
    local top left
    top=$(reg_value vantoreltop)
    left=$(reg_value vantorelleft)
    [ "$top" = "$(($2 * twips_per_px))" ] && [ "$left" = "$(($1 * twips_per_px))" ] ||
        { echo "registry has top=$top left=$left, not $(($2 * twips_per_px)),$(($1 * twips_per_px))"; return 1; }
}

file_exit_saves() {
    move_to 300 200 || return 1
    xdotool windowactivate --sync "$(xid)" key --clearmodifiers alt+f
    sleep 0.5
    xdotool key x
    wait_for "the program to end" gone || return 1
    place_saved 300 200
}

opens_at_saved_place() {
    start_program
    wait_for "the main window" has_main || return 1
    read -r _ x y _ <<<"$(main_window)"
    [ "$x $y" = "300 200" ] || { echo "opened at $x,$y"; return 1; }
}

screenshot() { mkdir -p "$shots"; import -window root "$shots/$1.png"; }

taskkill_saves() {
    move_to 340 260 || return 1
    local pid
    read -r pid _ <<<"$(main_window)"
    wine taskkill /pid "$pid" >/dev/null 2>&1
    wait_for "the program to end" gone || return 1
    place_saved 340 260
}

topmost_from_setting() {
    wine reg add 'HKCU\Software\Cirranox\Vantorel\Options' /v alwaysontop /t REG_SZ /d True /f \
        >/dev/null 2>&1
    start_program
    wait_for "the main window" has_main || return 1
    read -r _ _ _ _ _ top <<<"$(main_window)"
    [ "$top" = topmost ] || { echo "the window is $top"; return 1; }
}

end_session_saves() {
    move_to 380 300 || return 1
    wineboot --end-session >/dev/null 2>&1
    wait_for "the program to end" gone || return 1
    place_saved 380 300
}

forced_kill_keeps_value() {
    start_program
    wait_for "the main window" has_main || return 1
    local pid
    read -r pid _ <<<"$(main_window)"
    wine taskkill /f /pid "$pid" >/dev/null 2>&1
    wait_for "the program to end" gone || return 1
    place_saved 380 300
}

if [ -n "${installed:-}" ] && [ -x "$installed/cirranox.exe" ]; then
    wineserver -k 2>/dev/null || true
    step "X display with a window manager" start_display
    step "e2e 1: the splash, then the main window" splash_then_main
    screenshot main-window
    step "e2e 4: File > Exit writes the place into the registry" file_exit_saves
    step "e2e 5: the next start opens at that place" opens_at_saved_place
    step "taskkill (WM_CLOSE) saves the place" taskkill_saves
    step "e2e 6: alwaysontop=True makes the window topmost" topmost_from_setting
    wine reg add 'HKCU\Software\Cirranox\Vantorel\Options' /v alwaysontop /t REG_SZ /d False /f \
        >/dev/null 2>&1
    step "e2e 7: wineboot --end-session saves the place" end_session_saves
    step "a forced kill keeps the registry value" forced_kill_keeps_value
    stop_display
else
    echo "FAIL end to end: nothing installed"
    failed=1
fi
