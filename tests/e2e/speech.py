#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Has Orca read the real Cirranox program and prints what it would have said.

Everything runs on an Xvfb of its own with openbox, in a D-Bus session of its
own (with its own accessibility bus), so nothing reaches the caller's desktop
or another Orca. Orca runs without a speech server: its debug log still has
every "SPEECH OUTPUT" line, and this script makes it write that log line by
line. Keys go through the X server (xdotool), keypad keys by their names with
Num Lock off (KP_Up, KP_Home, KP_Enter), as Orca's desktop layout expects.

    speech.py --app build/cirranox [SCENARIO ...]   (all of them when none is named)
    speech.py --list

Not part of the test suite: what a screen reader says, and when, depends on its
version and timing. It is how the spoken lines in the notes were taken.
"""

import argparse
import importlib.machinery
import importlib.util
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "support"))
from desktop import window_manager, x_server  # noqa: E402

SCREEN = "1024x768x24"
QUIET_S = 1.2      # no new speech for this long: the reader has finished
LIMIT_S = 20.0     # the longest any one step may go on speaking
START_LIMIT_S = 60.0
ORCA_PYTHON = "/usr/bin/python3"
STAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")

# Each scenario: steps of (what the user does, keys). A key is an xdotool key
# name; "type:TEXT" types text; "wait:NAME" waits for a window of that class.
TAB = "Tab"
SCENARIOS = {
    "humidity-units": [
        ("to the Humidity tab, Tab to the temperature box", ["ctrl+Tab"] * 7 + [TAB]),
        ("type 80, Tab, type 59, Enter", ["type:80", TAB, "type:59", "Return"]),
        ("Tab four times to the unit choice", [TAB] * 4),
        ("Down: Celsius", ["Down"]),
        ("flat review: the result's line", ["KP_Page_Up"] * 3),
    ],
    "moisture-units": [
        ("to the Moisture tab, Tab to the dry bulb box", ["ctrl+Tab"] * 8 + [TAB]),
        ("type 80, 70, 29.92, Enter", ["type:80", TAB, "type:70", TAB, "type:29.92",
                                       "Return"]),
        ("Tab five times to the unit choice", [TAB] * 5),
        ("Down: °C/Millibars", ["Down"]),
    ],
    "message-box": [
        ("to the Wind Chill tab, Tab to the wind speed", ["ctrl+Tab"] * 4 + [TAB]),
        ("Enter with nothing typed", ["Return"]),
        ("Enter closes the box", ["Return"]),
        ("type 20, Tab, type abc, Enter", ["type:20", TAB, "type:abc", "Return"]),
        ("Tab in the box", [TAB]),
        ("Escape closes the box", ["Escape"]),
        ("500 in the temperature, Tab to Calculate", ["ctrl+a", "type:500",
                                                                  TAB]),
        ("Enter on Calculate", ["Return"]),
        ("Enter closes the box", ["Return"]),
    ],
    "severe-message": [
        ("to the Severe tab, Tab to Total Totals, Space", ["ctrl+shift+Tab", TAB, "space"]),
        ("Tab to the value, type 50, Enter", [TAB, "type:50", "Return"]),
        ("Enter closes the box", ["Return"]),
    ],
    "map-time": [
        ("to the Time tab, Tab to the zone list, Down to Alaska",
         ["ctrl+Tab"] * 6 + [TAB, "Down"]),
        ("Down twice: Eastern", ["Down", "Down"]),
        ("Tab four times to the map time, type 0300Z, Enter", [TAB] * 4 + ["type:0300Z",
                                                                         "Return"]),
        ("Shift+Tab three times to the daylight box", ["shift+Tab"] * 3),
        ("Space ticks it", ["space"]),
        ("Shift+Tab to the zone list, Down: Mountain", ["shift+Tab", "Down"]),
    ],
    "heat-risk": [
        ("to the Heat Index tab, Tab to the humidity", ["ctrl+Tab"] * 5 + [TAB]),
        ("50, Tab, 95, Enter", ["type:50", TAB, "type:95", "Return"]),
        ("Tab twice to the first result", [TAB, TAB]),
        ("where am I", ["KP_Enter"]),
        ("flat review: this line", ["KP_Up"]),
        ("Tab to the second result", [TAB]),
    ],
    "zone-list": [
        ("to the Time tab, Tab to the zone list, Down three times: Eastern",
         ["ctrl+Tab"] * 6 + [TAB] + ["Down"] * 3),
        ("flat review: this line", ["KP_Up"]),
        ("Alt+Down opens the list", ["alt+Down"]),
        ("Up to Central", ["Up"]),
        ("Enter picks it", ["Return"]),
    ],
    "convert-units": [
        ("Tab to the first conversion, Space, Tab to the Input", [TAB, "space", TAB]),
        ("type 212, Enter", ["type:212", "Return"]),
        ("flat review: this line", ["KP_Up"]),
    ],
    "captions": [
        ("to the Humidity tab, Tab to the temperature", ["ctrl+Tab"] * 7 + [TAB]),
        ("70, Tab, 50, Enter", ["type:70", TAB, "type:50", "Return"]),
        ("Tab twice to the result", [TAB, TAB]),
        ("flat review: this line", ["KP_Up"]),
        ("to the Heat Index tab, Tab to the humidity", ["ctrl+shift+Tab"] * 2 + [TAB]),
        ("50, Tab, 95, Enter", ["type:50", TAB, "type:95", "Return"]),
        ("Tab twice to the first result", [TAB, TAB]),
        ("flat review: this line", ["KP_Up"]),
    ],
    "no-daylight": [
        ("to the Time tab, Tab to the zone list, Down six times: W. Australia",
         ["ctrl+Tab"] * 6 + [TAB] + ["Down"] * 6),
        ("Tab", [TAB]),
        ("Shift+Tab back to the zone list", ["shift+Tab"]),
        ("flat review: the daylight box's line", ["KP_Page_Up"]),
    ],
    "menu-escape": [
        ("Tab to the first conversion", [TAB]),
        ("Alt+F, Escape", ["alt+f", "Escape"]),
        ("Alt+F, Options", ["alt+f", "o"]),
        ("Escape", ["Escape"]),
    ],
    "ctrl-tab": [
        ("Tab to the first conversion, Space, Tab, 212, Enter", [TAB, "space", TAB, "type:212",
                                                                 "Return"]),
        ("Ctrl+Tab", ["ctrl+Tab"]),
        ("212, Enter, Shift+Tab, Tab: the Input's text selected", ["type:212", "Return",
                                                                   "shift+Tab", TAB]),
        ("Ctrl+Tab", ["ctrl+Tab"]),
        ("212, Enter, Tab three times to the Output", ["type:212", "Return", TAB, TAB, TAB]),
        ("Ctrl+Tab", ["ctrl+Tab"]),
    ],
    "about": [
        ("Alt+H, About", ["alt+h", "a"]),
        ("Escape", ["Escape"]),
    ],
    "copy-menu": [
        ("to the Wind Chill tab, Tab to the wind speed", ["ctrl+Tab"] * 4 + [TAB]),
        ("20, Tab, 10, Enter", ["type:20", TAB, "type:10", "Return"]),
        ("Tab twice to the result", [TAB, TAB]),
        ("Menu key", ["Menu"]),
        ("Escape", ["Escape"]),
        ("Shift+F10", ["shift+F10"]),
        ("Escape", ["Escape"]),
    ],
    "convert-input": [
        ("Tab to the first conversion, Space, Tab to the Input", [TAB, "space", TAB]),
        ("type 212, Enter", ["type:212", "Return"]),
        ("Shift+Tab, Tab: the Input again", ["shift+Tab", TAB]),
        ("where am I", ["KP_Enter"]),
    ],
}


def orca_inside(log_path, prefs):
    """Runs Orca in this process, its debug log written line by line. Orca
    looks for other Orcas of this user and renames its process: neither here,
    so other sessions on the machine are never taken for this one."""
    loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
    found = importlib.util.spec_from_loader("orca_launcher", loader)
    launcher = importlib.util.module_from_spec(found)
    loader.exec_module(launcher)
    launcher.otherOrcas = lambda: []
    launcher.setProcessName = lambda name: False
    import builtins
    plain_open = builtins.open

    def line_by_line(file, mode="r", *args, **kwargs):
        if file == log_path and "w" in mode:
            return plain_open(file, mode, buffering=1, encoding="utf-8")
        return plain_open(file, mode, *args, **kwargs)
    builtins.open = line_by_line
    sys.argv = ["orca", "--debug-file", log_path, "-u", prefs]
    sys.exit(launcher.main())


class Failure(Exception):
    pass


class Reader:
    """Orca's log, read as it grows."""

    def __init__(self, path, echoes=False):
        self.path = path
        self.offset = 0
        self.echoes = echoes

    def new_speech(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                f.seek(self.offset)
                text = f.read()
        except OSError:
            return []
        # Only whole lines; a line still being written waits for the next read.
        cut = text.rfind("\n") + 1
        self.offset += len(text[:cut].encode("utf-8"))
        # A text of several lines goes on over lines without a time stamp.
        entries = []
        for line in text[:cut].splitlines():
            if STAMP.match(line) or not entries:
                entries.append(line)
            else:
                entries[-1] += " " + line.strip()
        lines = []
        for line in entries:
            at = line.find("SPEECH OUTPUT: ")
            if at < 0:
                continue
            said = line[at + len("SPEECH OUTPUT: "):].strip()
            # The voice settings follow the text; a key's echo has a space
            # before them ("'left alt ' {...}"), the rest none.
            brace = max(said.rfind("{"), said.rfind("["))
            if brace > 0:
                echo = said[brace - 1] == " "
                said = said[:brace].strip()
                if echo and not self.echoes:
                    continue
            lines.append(said)
        return lines

    def until_quiet(self, first_limit=LIMIT_S):
        said = []
        deadline = time.monotonic() + first_limit
        last = time.monotonic()
        while time.monotonic() < deadline:
            got = self.new_speech()
            if got:
                said += got
                last = time.monotonic()
            elif said and time.monotonic() - last > QUIET_S:
                break
            elif not said and time.monotonic() - last > 3 * QUIET_S:
                break
            time.sleep(0.05)
        return said


def keys(display, sequence):
    env = dict(os.environ, DISPLAY=display)
    for key in sequence:
        if key.startswith("type:"):
            subprocess.run(["xdotool", "type", "--delay", "60", key[5:]], env=env, check=True)
        else:
            subprocess.run(["xdotool", "key", "--delay", "80", key], env=env, check=True)
        time.sleep(0.25)


def run_scenarios(args, names):
    work = tempfile.mkdtemp(prefix="cirranox-speech-")
    server, display = x_server(SCREEN, Failure)
    env = dict(os.environ, DISPLAY=display, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "cfg"),
               XDG_DATA_HOME=os.path.join(work, "data"), XDG_CACHE_HOME=os.path.join(work, "cache"),
               XDG_RUNTIME_DIR=work, LC_ALL="C.UTF-8", TZ="UTC", GSETTINGS_BACKEND="memory",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", NO_AT_BRIDGE="0")
    env.pop("XAUTHORITY", None)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    log = os.path.join(work, "orca.log")
    inner = [sys.executable, os.path.realpath(__file__), "--session", "--app", args.app,
             "--log", log, "--display", display, *names]
    if args.echoes:
        inner.append("--echoes")
    try:
        session = subprocess.Popen(["dbus-run-session", "--", *inner], env=env,
                                   start_new_session=True)
        return session.wait()
    finally:
        if session.poll() is None:
            os.killpg(session.pid, signal.SIGTERM)
            session.wait()
        server.terminate()
        server.wait()
        if args.keep:
            print(f"(log kept in {log})")
        else:
            shutil.rmtree(work, ignore_errors=True)


def in_session(args, names):
    """Inside the D-Bus session: openbox, Orca, then the program once per scenario."""
    display = args.display
    wm = window_manager(display, Failure)
    prefs = os.path.join(os.environ["HOME"], "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    # Orca's own Python, where its modules are, whatever python3 the caller has.
    orca = subprocess.Popen([ORCA_PYTHON, os.path.realpath(__file__), "--orca-inside",
                             "--log", args.log, "--prefs", prefs],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    reader = Reader(args.log, args.echoes)
    subprocess.run(["numlockx", "off"], stderr=subprocess.DEVNULL, stdout=subprocess.DEVNULL) \
        if shutil.which("numlockx") else None
    # Orca is ready once it has said it is.
    deadline = time.monotonic() + START_LIMIT_S
    started = []
    while time.monotonic() < deadline and not any("Screen reader on" in s for s in started):
        started += reader.new_speech()
        time.sleep(0.1)
    status = 0
    try:
        for name in names:
            print(f"== {name}", flush=True)
            home = tempfile.mkdtemp(prefix="app-", dir=os.environ["HOME"])
            app = subprocess.Popen([args.app], env=dict(os.environ, XDG_CONFIG_HOME=home),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # The main window is up once Orca has named it.
            said = []
            deadline = time.monotonic() + START_LIMIT_S
            while time.monotonic() < deadline and not any("Cirranox frame" in s for s in said):
                said += reader.new_speech()
                time.sleep(0.1)
            said += reader.until_quiet()
            print("   (start) " + " | ".join(said), flush=True)
            for what, sequence in SCENARIOS[name]:
                keys(display, sequence)
                said = reader.until_quiet()
                print(f"-- {what}", flush=True)
                for line in said:
                    print(f"   {line}", flush=True)
            app.terminate()
            try:
                app.wait(10)
            except subprocess.TimeoutExpired:
                app.kill()
                app.wait()
            reader.until_quiet(3)
    finally:
        for proc in (orca, wm):
            proc.terminate()
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
    return status


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--keep", action="store_true", help="keep Orca's whole log")
    parser.add_argument("--echoes", action="store_true", help="show the keys' echoes too")
    parser.add_argument("--session", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("--orca-inside", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("--log", help=argparse.SUPPRESS)
    parser.add_argument("--prefs", help=argparse.SUPPRESS)
    parser.add_argument("--display", help=argparse.SUPPRESS)
    parser.add_argument("scenarios", nargs="*")
    args = parser.parse_args()
    if args.list:
        print("\n".join(SCENARIOS))
        return 0
    if args.orca_inside:
        return orca_inside(args.log, args.prefs)
    names = args.scenarios or list(SCENARIOS)
    unknown = [n for n in names if n not in SCENARIOS]
    if unknown:
        parser.error(f"no scenario {', '.join(unknown)}; --list names them")
    if args.session:
        return in_session(args, names)
    if not args.app:
        parser.error("--app is needed")
    args.app = os.path.realpath(args.app)
    return run_scenarios(args, names)


if __name__ == "__main__":
    sys.exit(main())
