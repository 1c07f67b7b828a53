# SPDX-License-Identifier: MIT
# The installed program driven end to end under Xvfb and openbox, as a user
# drives it, and read back as Windows sees it: the probe's list of windows
# (place, title, topmost) and the registry. Sourced by tools/windows-check.sh
# after the install step; every wait has a hang limit and nothing else.

probe=$(winepath -w "$work/tests/cirranox_probe.exe")
shots=$work/screenshots
twips_per_px=15
at_x=
at_y=

start_display() { # an X server of our own with openbox managing it (tests/support/desktop.py)
    exec {desktop_out}< <(exec python3 "$src/tests/support/desktop.py" --screen 1280x1024x24 --wm --serve)
    desktop_pid=$!
    local display
    read -r display <&"$desktop_out" || { echo "no X display with a window manager"; return 1; }
    export DISPLAY=$display
}

stop_display() {
    wineserver -k 2>/dev/null || true
    # Gone, with its window manager and X server, once this returns.
    [ -n "${desktop_pid:-}" ] && kill "$desktop_pid" 2>/dev/null && wait "$desktop_pid"
    [ -n "${desktop_out:-}" ] && exec {desktop_out}<&-
    unset DISPLAY desktop_pid desktop_out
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
# The program's main window: "pid x y width height topmost|normal".
main_window() {
    windows | awk '$7 == "framed" && $8 == "Cirranox" && NF == 8 { print $1, $2, $3, $4, $5, $6; exit }'
}
has_main() { [ -n "$(main_window)" ]; }
gone() { ! windows | awk '$8 == "Cirranox"' | grep -q .; }
xid() { xdotool search --onlyvisible --name '^Cirranox$' | head -n 1; }
# Clicks at a point of the main window, given from its top left corner
# (frame included) as the window is laid out at 96 dpi.
click() {
    local x y
    read -r _ x y _ <<<"$(main_window)"
    xdotool mousemove $((x + $1)) $((y + $2)) click 1
    sleep 0.3
}

start_program() {
    (cd "$installed" && exec wine "$installed/cirranox.exe" >/dev/null 2>&1) &
    disown
}

splash_then_main() {
    start_program
    wine "$probe" splash 2>/dev/null | tr -d '\r'
    [ "${PIPESTATUS[0]}" -eq 0 ]
}

fahrenheit_to_celsius() {
    click 23 161 # Fahrenheit -> Celsius
    click 108 256 # Input
    xdotool type --delay 50 212
    click 285 257 # Convert
    click 108 280 # Output
    xdotool key ctrl+c
    sleep 0.5
    local answer
    answer=$(wine "$probe" clipboard 2>/dev/null | tr -d '\r')
    [[ $answer == 100.0* ]] || { echo "Output holds '$answer'"; return 1; }
}

wind_chill_tab() {
    local height
    click 295 79
    # The calculator tabs are shorter: the Convert frame is not theirs.
    wait_for "the short window" sh -c "[ \$(wine '$probe' windows 2>/dev/null | tr -d '\r' | awk '\$7 == \"framed\" && \$8 == \"Cirranox\" { print \$5; exit }') -lt 303 ]" || return 1
    screenshot wind-chill
    click 180 79 # back to Temperature
}

move_away() { # move_away X Y: the user drags the window there; sets at_x and at_y
    xdotool windowmove "$(xid)" "$1" "$2"
    wait_for "the window to move" sh -c "wine '$probe' windows 2>/dev/null | tr -d '\r' | awk '\$7 == \"framed\" && \$8 == \"Cirranox\" && \$2 > $(($1 - 20)) && \$2 < $(($1 + 20))' | grep -q ." || return 1
    read -r _ at_x at_y _ <<<"$(main_window)"
}

# The registry holds the place the window was moved to (at_x, at_y), in
# twips. Qt counts the frame's left edge a few pixels in from where Wine's
# window rectangle begins, so a few pixels either way are the same place; the
# places the drive moves to lie 40 pixels and more apart.
place_saved() {
    local top left
    top=$(reg_value vantoreltop)
    left=$(reg_value vantorelleft)
    [[ $top =~ ^[0-9]+$ && $left =~ ^[0-9]+$ ]] || { echo "the registry has top=$top left=$left"; return 1; }
    local dx=$((left / twips_per_px - at_x)) dy=$((top / twips_per_px - at_y))
    ((dx >= -8 && dx <= 8 && dy >= -8 && dy <= 8)) ||
        { echo "the registry has top=$top left=$left, not the window's $at_x,$at_y"; return 1; }
}

file_exit_saves() {
    move_away 300 200 || return 1
    click 20 32 # File
    xdotool key x
    wait_for "the program to end" gone || return 1
    place_saved
}

opens_at_saved_place() {
    start_program
    wait_for "the main window" has_main || return 1
    local x y
    read -r _ x y _ <<<"$(main_window)"
    [ "$x $y" = "$at_x $at_y" ] || { echo "opened at $x,$y, not $at_x,$at_y"; return 1; }
}

screenshot() { mkdir -p "$shots"; import -window root "$shots/$1.png"; }

# How many windows the program shows besides the main one (its menus, which
# are narrower, left out): the About window, a message box.
others_are() {
    local pid
    read -r pid _ <<<"$(main_window)"
    [ "$(windows | awk -v pid="$pid" '$1 == pid && $4 > 150' | wc -l)" -eq $(($1 + 1)) ]
}

about_and_message() {
    click 122 32 # Help
    xdotool key a
    wait_for "the About window" others_are 1 || return 1
    sleep 0.5
    screenshot about
    xdotool key Escape
    wait_for "the About window to close" others_are 0 || return 1
    # Wine has no calc.exe: the one-sentence message.
    click 20 32 # File
    xdotool key i
    wait_for "the message box" others_are 1 || return 1
    sleep 0.5
    screenshot message-box
    xdotool key Return
    wait_for "the message box to close" others_are 0
}

taskkill_saves() {
    move_away 340 260 || return 1
    local pid
    read -r pid _ <<<"$(main_window)"
    wine taskkill /pid "$pid" >/dev/null 2>&1
    wait_for "the program to end" gone || return 1
    place_saved
}

topmost_from_setting() {
    wine reg add 'HKCU\Software\Cirranox\Vantorel\Options' /v alwaysontop /t REG_SZ /d True /f \
        >/dev/null 2>&1
    start_program
    wait_for "the main window" has_main || return 1
    local top
    read -r _ _ _ _ _ top <<<"$(main_window)"
    [ "$top" = topmost ] || { echo "the window is $top"; return 1; }
}

end_session_saves() {
    move_away 380 300 || return 1
    wineboot --end-session >/dev/null 2>&1
    wait_for "the program to end" gone || return 1
    place_saved
}

forced_kill_keeps_value() {
    start_program
    wait_for "the main window" has_main || return 1
    local pid
    read -r pid _ <<<"$(main_window)"
    wine taskkill /f /pid "$pid" >/dev/null 2>&1
    wait_for "the program to end" gone || return 1
    place_saved
}

if [ -n "${installed:-}" ] && [ -x "$installed/cirranox.exe" ]; then
    wineserver -k 2>/dev/null || true
    step "X display with a window manager" start_display
    step "e2e 1: the splash, then the main window" splash_then_main
    screenshot main-window
    step "e2e 2: 212 °F gives 100.0 °C in outp" fahrenheit_to_celsius
    step "e2e 3: the Wind Chill tab" wind_chill_tab
    step "the About window, and the message where there is no calc.exe" about_and_message
    step "e2e 4: File > Exit writes the place into the registry" file_exit_saves
    step "e2e 5: the next start opens at that place" opens_at_saved_place
    step "taskkill without /f (WM_CLOSE) saves the place" taskkill_saves
    step "e2e 6: alwaysontop=True makes the window topmost" topmost_from_setting
    wine reg add 'HKCU\Software\Cirranox\Vantorel\Options' /v alwaysontop /t REG_SZ /d False \
        /f >/dev/null 2>&1
    step "e2e 7: wineboot --end-session saves the place" end_session_saves
    step "a forced kill (taskkill /f) keeps the registry value" forced_kill_keeps_value
    stop_display
else
    echo "FAIL end to end: nothing installed"
    failed=1
fi
