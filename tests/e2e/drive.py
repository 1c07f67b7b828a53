#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Drives the real Cirranox program as a user does, on a real X display.

The program runs under Xvfb with a window manager (tests/support/desktop.py);
every click and keystroke goes through the X server (xdotool). What the windows show is read back from
the dump that the inspector library, preloaded into the program, rewrites
every 100 ms: one JSON line a visible widget with its place on the screen and
its text. Every step checks what the screen shows; the first mismatch prints
what was expected and what was seen and ends the run with status 1.

    drive.py --app build/cirranox --inspector build/tests/libcirranox_inspector.so
             [--shots DIR]   (a screenshot after every step, for looking at)
"""

import argparse
import datetime
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "support"))
from desktop import run_on_display  # noqa: E402

SCREEN = "1024x768x24"
# Limits for a hang only: every step waits for what it needs to see, however
# slowly a loaded machine or a sanitizer build gets there.
RUN_LIMIT_S = 600      # the whole run, start to exit
STEP_LIMIT_S = 120.0   # any one thing the window should come to show
POLL_S = 0.05
# A wrong answer is reported without waiting out STEP_LIMIT_S: once the program
# has taken every press sent (the inspector counts them) and written this many
# dumps since, an answer that is still not the one expected is its answer.
# Counted in the program's own dumps, so a slow machine only makes it later.
SETTLE_DUMPS = 10

# The tab captions in their order, as the program's tab strip offers them: read
# once the main window is up (start_up); the window tests check the captions.
TABS = []
CONVERSION_TABS = 4

EMPTY_INPUT = "Please enter a value before hitting the Convert Button!"
NOT_A_NUMBER = "Please enter a valid number!"


class Failure(Exception):
    pass


class Widget:
    def __init__(self, line):
        self.line = line
        self.name = line.get("name", "")
        self.cls = line.get("class", "")
        self.window = line.get("window", "")
        self.x, self.y, self.w, self.h = line["x"], line["y"], line["w"], line["h"]
        self.reachable = line.get("reachable", False)

    def get(self, key, default=None):
        return self.line.get(key, default)

    @property
    def text(self):
        return self.line.get("text", "")

    def centre(self):
        return self.x + self.w // 2, self.y + self.h // 2

    def __repr__(self):
        shown = {k: v for k, v in self.line.items()
                 if k in ("text", "checked", "currentText", "currentIndex")}
        where = "on screen" if self.reachable else "covered or cut off"
        return f"{self.name or self.cls} ({where}) {shown}"


class Dump:
    def __init__(self, lines):
        self.state = lines[0]
        self.widgets = [Widget(line) for line in lines[1:]]

    @property
    def seq(self):
        return self.state["seq"]

    def find(self, name, window=None, cls=None):
        found = [w for w in self.widgets
                 if (name is None or w.name == name)
                 and (window is None or w.window == window)
                 and (cls is None or w.cls == cls)]
        found.sort(key=lambda w: not w.reachable)
        return found[0] if found else None

    def windows(self):
        return [w.name or w.cls for w in self.widgets if w.get("toplevel")]

    def top(self, window):
        """The line of a window, by its name (or class, when it has none)."""
        return next((w for w in self.widgets
                     if w.get("toplevel") and (w.name or w.cls) == window), None)

    def exposed(self, window):
        top = self.top(window)
        return top is not None and top.get("exposed", False)

    def message(self):
        """The text of the message box on screen, or None."""
        label = self.find("qt_msgbox_label")
        return label.text if label else None


class Session:
    def __init__(self, args, work):
        self.args = args
        self.work = work
        self.dump_path = os.path.join(work, "screen.jsonl")
        self.config = os.path.join(work, "config")
        self.app = None
        self.step_no = 0
        self.expect_exit = False
        # Key and button releases sent so far, at least (see SETTLE_DUMPS).
        self.sent_inputs = 0

    # --- processes -------------------------------------------------------

    def start(self):
        env = dict(os.environ)
        # No icon theme where the program looks for one (XDG data folders,
        # ~/.icons), so a button that shows an icon has Qt's own fallback.
        no_themes = os.path.join(self.work, "data")
        os.makedirs(no_themes, exist_ok=True)
        env.update({
            "LD_PRELOAD": preload_list(self.args.app, self.args.inspector),
            "CIRRANOX_INSPECT": self.dump_path,
            "XDG_CONFIG_HOME": self.config,
            "XDG_DATA_HOME": no_themes,
            "XDG_DATA_DIRS": no_themes,
            "HOME": self.work,
            "LC_ALL": "C.UTF-8",
            # A computer on UTC, as many Linux machines are: the UTC clock must
            # not lean on the zone picked.
            "TZ": "UTC",
        })
        env.pop("QT_QPA_PLATFORM", None)
        self.app = subprocess.Popen([self.args.app], env=env)

    def stop(self):
        if self.app and self.app.poll() is None:
            self.app.kill()
            self.app.wait()

    # --- reading the screen ----------------------------------------------

    def snapshot(self):
        try:
            with open(self.dump_path, encoding="utf-8") as f:
                lines = [json.loads(line) for line in f if line.strip()]
        except (OSError, ValueError):
            return None
        return Dump(lines) if lines else None

    def wait(self, what, probe, timeout=STEP_LIMIT_S, answer=False, message_ok=False):
        """Polls the dump until probe(dump) gives (True, ...); fails with what
        was last seen otherwise. Returns the dump that satisfied it.

        Fails at once when the program ends, or shows a message box where none
        is expected (message_ok False); for an answer (answer True), once the
        program has settled on another one (see SETTLE_DUMPS)."""
        deadline = time.monotonic() + timeout
        seen = "no screen dump yet"
        handled_at = None  # the first dump with every press taken
        while True:
            if self.app.poll() is not None and not self.expect_exit:
                raise Failure(f"{what}: the program ended (status {self.app.returncode})")
            dump = self.snapshot()
            if dump is not None:
                try:
                    ok, seen = probe(dump)
                except (AttributeError, KeyError, TypeError) as missing:
                    # A window or control not (yet) on screen at all.
                    ok, seen = False, f"nothing to read there ({missing!r})"
                if ok:
                    return dump
                if not message_ok and dump.message() is not None \
                        and dump.state.get("modal") == "QMessageBox":
                    raise Failure(f"expected {what}\n      saw a message box instead: "
                                  f"{dump.message()!r}")
                if answer and handled_at is None \
                        and dump.state.get("inputs", 0) >= self.sent_inputs:
                    handled_at = dump.seq
                if answer and handled_at is not None and dump.seq >= handled_at + SETTLE_DUMPS:
                    raise Failure(f"expected {what}\n      saw {seen}, {SETTLE_DUMPS} screen "
                                  f"dumps after the program had taken every press")
            if time.monotonic() > deadline:
                raise Failure(f"expected {what}\n      saw {seen}")
            time.sleep(POLL_S)

    def settle(self, ticks=3):
        """Lets the program work off what it was sent: waits for a few fresh
        dumps, so a check that something did NOT change is not premature."""
        start = self.wait("a screen dump", lambda d: (True, ""))
        return self.wait(f"{ticks} fresh screen dumps",
                         lambda d: (d.seq >= start.seq + ticks, f"dump {d.seq}"))

    def widget(self, name, window=None):
        return self.wait(f"{name} on screen", lambda d: self._reachable(d, name, window)) \
            .find(name, window)

    @staticmethod
    def _reachable(dump, name, window=None):
        w = dump.find(name, window)
        if w is None:
            return False, f"no {name}; windows {dump.windows()}"
        if not dump.exposed(w.window):
            return False, f"{w.window} not yet on screen"
        return w.reachable, repr(w)

    def wait_exposed(self, window):
        return self.wait(f"{window} on screen",
                         lambda d: (d.exposed(window), f"windows {d.windows()}"))

    def wait_active(self, window):
        return self.wait(f"{window} taking the keyboard",
                         lambda d: (d.state["active"] == window,
                                    f"active {d.state['active']!r}"),
                         message_ok=window == "QMessageBox")

    def expect_text(self, name, expected, window=None):
        def probe(d):
            w = d.find(name, window)
            return (w is not None and w.reachable and w.text == expected,
                    repr(w) if w else f"no {name}")
        return self.wait(f"{name} showing {expected!r}", probe, answer=True)

    def expect_number(self, name, near, within, window=None):
        """A label showing one number (a unit or percent sign may follow)."""
        def probe(d):
            w = d.find(name, window)
            if w is None or not w.reachable:
                return False, repr(w) if w else f"no {name}"
            value = leading_number(w.text)
            return value is not None and abs(value - near) <= within, repr(w)
        self.wait(f"{name} showing a number within {within} of {near}", probe, answer=True)

    def expect_checked(self, name, checked=True):
        def probe(d):
            w = d.find(name)
            return w is not None and w.get("checked") == checked, repr(w)
        self.wait(f"{name} {'on' if checked else 'off'}", probe, answer=True)

    def expect_focus(self, name):
        self.wait(f"the focus in {name}",
                  lambda d: (d.state["focus"] == name, f"focus in {d.state['focus']!r}"))

    def expect_no_modal(self):
        self.wait("no modal window",
                  lambda d: (d.state["modal"] == "" and d.message() is None,
                             f"modal {d.state['modal']!r}, message {d.message()!r}"),
                  message_ok=True)

    def expect_message(self, text):
        """The program's message box with exactly this text, modal, over the
        main window, its buttons bare: with no icon theme there is no icon a
        button may show."""
        d = self.wait(f"the message box {text!r}",
                      lambda d: (d.message() == text and d.state["modal"] == "QMessageBox",
                                 f"message {d.message()!r}, modal {d.state['modal']!r}"),
                      message_ok=True)
        buttons = [w for w in d.widgets if w.window == "QMessageBox" and w.cls == "QPushButton"]
        if not buttons or any(b.get("icon") for b in buttons):
            raise Failure(f"expected the message box's buttons without icons, saw "
                          f"{[(b.text, 'icon' if b.get('icon') else 'no icon') for b in buttons]}")

    def close_message_with_enter(self, text):
        self.expect_message(text)
        self.shot("message")
        self.key("Return", to="QMessageBox")
        self.expect_no_modal()

    # --- acting as the user ----------------------------------------------

    def xdotool(self, *argv):
        subprocess.run(["xdotool", *argv], check=True)

    def click_at(self, x, y):
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", "1")
        self.sent_inputs += 1

    def click(self, name, window=None):
        w = self.widget(name, window)
        x, y = w.centre()
        if w.cls in ("QRadioButton", "QCheckBox"):
            x = w.x + min(8, w.w // 2)  # on the indicator, whatever the caption's length
        self.click_at(x, y)

    def key(self, *keys, to="MainForm"):
        """Keys for the window that has the keyboard, once it has it."""
        if to:
            self.wait_active(to)
        self.xdotool("key", "--delay", "60", *keys)
        self.sent_inputs += sum(len(k.split("+")) for k in keys)

    def type_into(self, name, text):
        self.click(name)
        self.expect_focus(name)
        self.key("ctrl+a")
        if text:
            self.xdotool("type", "--delay", "40", "--", text)
            self.sent_inputs += len(text)
        else:
            self.key("BackSpace")
        self.expect_text(name, text)

    def current_tab(self, dump):
        return dump.find("tabs").get("currentIndex")

    def go_to_tab(self, index, by_mouse=False):
        caption = TABS[index]
        if by_mouse:
            strip = self.widget_any("tabs")
            headers = [item for item in strip.get("items", []) if item["text"] == caption]
            if not headers:
                raise Failure(f"no header {caption!r} on the tab strip; it offers "
                              f"{[i['text'] for i in strip.get('items', [])]}")
            h = headers[0]
            self.click_at(h["x"] + h["w"] // 2, h["y"] + h["h"] // 2)
        else:
            # One Ctrl+Tab at a time, each seen to land, so no key is lost.
            while True:
                now = self.current_tab(self.wait("the tab strip", lambda d: (d.find("tabs"), "")))
                if now == index:
                    break
                self.key("ctrl+Tab")
                step = (now + 1) % len(TABS)
                self.wait(f"tab {TABS[step]!r} selected by Ctrl+Tab",
                          lambda d, s=step: (self.current_tab(d) == s,
                                             f"tab {self.current_tab(d)}"), answer=True)
        self.wait(f"tab {caption!r} selected",
                  lambda d: (d.find("tabs").get("currentText") == caption,
                             f"tab {d.find('tabs').get('currentText')!r}"), answer=True)
        # Its panel in front; the Convert frame in view only for the conversions.
        self.widget(f"tabstrips_{index + 1}")
        conversion = index < CONVERSION_TABS
        self.wait("the Convert frame " + ("in view" if conversion else "cut off"),
                  lambda d: ((d.find("inp") is not None and d.find("inp").reachable) == conversion,
                             repr(d.find("inp"))))
        self.expect_nothing_shows_through(index)

    def expect_nothing_shows_through(self, index):
        """The panel in front hides the nine behind it: wherever a control of
        a panel behind lies and no control of the front panel does, the
        screen shows the front panel's plain background, one colour."""
        dump = self.settle(2)
        front_name = f"tabstrips_{index + 1}"
        front = dump.find(front_name)

        def panel_of(w):
            return next((part for part in w.get("path", "").split("/")
                         if part.startswith("tabstrips_")), None)
        ours = [w for w in dump.widgets if panel_of(w) == front_name]
        # Controls of panels behind that the program still draws (a hidden
        # panel is not drawn at all), where the front panel has nothing.
        candidates = []
        for w in dump.widgets:
            if panel_of(w) in (None, front_name):
                continue
            box = intersect((w.x, w.y, w.w, w.h), (front.x, front.y, front.w, front.h))
            if box is None or box[2] < 3 or box[3] < 3:
                continue
            if not any(intersect(box, (o.x, o.y, o.w, o.h)) for o in ours):
                candidates.append((w, box))
        if not candidates:
            return
        pixels = screen_pixels(front.x, front.y, front.w, front.h)
        if pixels is None:
            raise Failure("could not take a screenshot of the panel")
        for w, box in candidates:
            colours = {pixels(x, y) for y in range(box[1], box[1] + box[3])
                       for x in range(box[0], box[0] + box[2])}
            if len(colours) > 1:
                raise Failure(f"expected the {TABS[index]!r} panel to hide {w.name or w.cls} "
                              f"of {panel_of(w)} behind it; at {box} the screen shows "
                              f"{len(colours)} colours where its plain background should be")

    def widget_any(self, name):
        return self.wait(f"{name} in a window",
                         lambda d: (d.find(name) is not None, f"windows {d.windows()}")).find(name)

    def step(self, title):
        self.shot()
        self.step_no += 1
        print(f"[{self.step_no:02d}] {title}", flush=True)

    def shot(self, detail=""):
        if not self.args.shots or self.step_no == 0:
            return
        os.makedirs(self.args.shots, exist_ok=True)
        name = f"step{self.step_no:02d}{'-' + detail if detail else ''}.png"
        path = os.path.join(self.args.shots, name)
        subprocess.run(["import", "-window", "root", path], check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def intersect(a, b):
    x, y = max(a[0], b[0]), max(a[1], b[1])
    right, bottom = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return (x, y, right - x, bottom - y) if right > x and bottom > y else None


def screen_pixels(x0, y0, w, h):
    """A screenshot of one rectangle of the screen, as a function from
    screen coordinates to an (r, g, b) colour."""
    grab = subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x0}+{y0}",
                           "-depth", "8", "rgb:-"], capture_output=True)
    data = grab.stdout
    if grab.returncode != 0 or len(data) != w * h * 3:
        return None

    def at(x, y):
        i = ((y - y0) * w + (x - x0)) * 3
        return data[i:i + 3]
    return at


def leading_number(text):
    m = re.match(r"\s*(-?\d+(?:\.\d+)?)", text)
    return float(m.group(1)) if m else None


def preload_list(app, inspector):
    """The inspector, behind the sanitizer runtime when the program carries
    one: that runtime insists on being loaded first."""
    libs = [inspector]
    ldd = subprocess.run(["ldd", app], capture_output=True, text=True).stdout
    for line in ldd.splitlines():
        m = re.search(r"(libasan\.so\S*)\s+=>\s+(\S+)", line)
        if m:
            libs.insert(0, m.group(2))
    return ":".join(libs)


# --- the flow ---------------------------------------------------------------

def start_up(s):
    s.step("the splash comes first, then the main window alone")
    s.start()
    s.wait("the splash window showing the product name",
           lambda d: (d.find("Label5", "SplashScreen") is not None
                      and d.find("Label5", "SplashScreen").text == "Cirranox",
                      f"windows {d.windows()}"))

    def main_alone(d):
        both = d.find("SplashScreen") is not None and d.find("MainForm") is not None
        if both:
            raise Failure("the main window showed while the splash was still up")
        return d.find("MainForm") is not None, f"windows {d.windows()}"
    s.wait("the main window after the splash", main_alone)
    d = s.wait("the main window titled Cirranox",
               lambda d: (d.find("MainForm").get("title") == "Cirranox",
                          repr(d.find("MainForm"))))
    if s.current_tab(d) != 0:
        raise Failure(f"expected tab 0 selected at start, saw {s.current_tab(d)}")
    TABS[:] = [item["text"] for item in d.find("tabs").get("items", [])]
    if len(TABS) <= CONVERSION_TABS:
        raise Failure(f"expected the conversion tabs and more on the strip, saw {TABS}")
    s.widget("tabstrips_1")
    s.wait_exposed("MainForm")
    s.wait_active("MainForm")


def convert(s, option, value, outp, inunit, outunit, enter=False):
    s.click(option)
    s.expect_checked(option)
    s.type_into("inp", value)
    if enter:
        s.key("Return")
    else:
        s.click("Command2")
    s.expect_text("outp", outp)
    s.expect_text("inunit", inunit)
    s.expect_text("outunit", outunit)


def reset_convert_frame(s):
    s.click("Command3")
    for name in ("inp", "outp", "inunit", "outunit"):
        s.expect_text(name, "")


def conversions(s):
    s.step("Temperature: 212 Fahrenheit is 100.0 Celsius")
    convert(s, "fc", "212", "100.0", "°F", "°C")
    s.step("Reset empties the Convert frame and keeps the selection")
    reset_convert_frame(s)
    s.expect_checked("fc")

    s.step("Convert with nothing typed: the message box, closed with Enter")
    s.click("Command2")
    s.close_message_with_enter(EMPTY_INPUT)
    s.expect_focus("inp")
    s.expect_text("outp", "")
    s.step("Convert with letters typed: the other message box")
    s.type_into("inp", "abc")
    s.click("Command2")
    s.close_message_with_enter(NOT_A_NUMBER)
    s.expect_text("inp", "abc")
    s.expect_text("outp", "")

    s.step("Atmospheric, chosen with the mouse: 1013.25 mb is 29.92 in of Hg (Enter converts)")
    s.go_to_tab(1, by_mouse=True)
    s.expect_text("inp", "")  # a tab change empties the frame
    convert(s, "mbin", "1013.25", "29.92", "mb", "in of Hg", enter=True)

    s.step("Precipitation: 1 inch is 2.54 cm")
    s.go_to_tab(2)
    s.expect_text("outp", "")
    convert(s, "incm", "1", "2.54", "in", "cm")

    s.step("Wind: a bearing of 180 degrees is S")
    s.go_to_tab(3)
    s.click("direc")
    s.expect_checked("direc")
    s.type_into("inp", "180")
    s.click("Command2")
    s.expect_text("outp", "S")
    reset_convert_frame(s)


def calculate_and_reset(s, inputs, calculate, reset, results, enter_in=None):
    """Types the inputs, presses Calculate (or Enter in the box enter_in) and
    checks each result label for a number near the expected one; Reset then
    empties inputs and results."""
    for name, value in inputs:
        s.type_into(name, value)
    if enter_in:
        s.click(enter_in)
        s.expect_focus(enter_in)
        s.key("Return")
    else:
        s.click(calculate)
    for name, near, within in results:
        s.expect_number(name, near, within)
    s.shot("result")
    s.click(reset)
    for name, _ in inputs:
        s.expect_text(name, "")
    for name, _, _ in results:
        s.expect_text(name, "")


def calculators(s):
    s.step("Wind Chill: 0 °F in a 15 mph wind feels like -19 °F (Enter in the first box)")
    s.go_to_tab(4)
    s.expect_text("windunit", "MPH")
    s.expect_text("tunit", "°F")
    # NWS wind chill chart (2001 formula): 0 °F, 15 mph -> -19 °F.
    calculate_and_reset(s, [("windspeed", "15"), ("temperature", "0")], "Command4", "Command5",
                        [("windchill", -19.4, 0.6)], enter_in="windspeed")

    s.step("Heat Index: 90 °F at 50 % humidity feels like 95 °F (35 °C)")
    s.go_to_tab(5)
    s.expect_text("tempunit", "°F")
    # NWS heat index chart: 90 °F, 50 % -> 95 °F.
    calculate_and_reset(s, [("RH", "50"), ("temp", "90")], "Command7", "Command8",
                        [("outf", 95, 1), ("outc", 35, 0.6)])

    s.step("Time, on a computer set to UTC: UTC as the system has it, Eastern map times as "
           "New York keeps them")
    s.go_to_tab(6)
    zone_clock(s)

    s.step("Humidity: 70 °F with a 50 °F dewpoint is 49 % relative humidity")
    s.go_to_tab(7)
    s.expect_text("lbltemp", "°F")
    # NWS relative humidity calculator (Magnus form): 70 °F, dewpoint 50 °F -> 49 %.
    calculate_and_reset(s, [("txtRHTemp", "70"), ("txtRHDew", "50")], "ResetRH", "Command_RH",
                        [("lblRH", 49, 1.5)])

    s.step("Moisture: dry 70 °F, wet 60 °F at 29.92 in Hg is 55 % with a 53 °F dewpoint "
           "(Enter in the first box)")
    s.go_to_tab(8)
    s.expect_text("pressunit", "In. Hg")
    # Psychrometer equation (WMO, ventilated), Magnus saturation vapour pressure:
    # 21.1 °C dry, 15.6 °C wet, 1013 mb -> e 13.9 mb, RH 55.5 %, dewpoint 11.9 °C (53.4 °F).
    calculate_and_reset(s, [("txtDry", "70"), ("txtWet", "60"), ("txtPressure", "29.92")],
                        "Command6", "Command1",
                        [("lblRel", 55.5, 2), ("lblDew1", 53.4, 1)], enter_in="txtDry")

    s.step("Severe: a Lifted Index of -7 is very unstable")
    s.go_to_tab(9)
    s.click("LI")
    s.expect_checked("LI")
    s.type_into("severein", "-7")
    s.click("Cmd_Severe")
    d = s.wait("the interpretation in a message box",
               lambda d: (d.message() is not None and d.state["modal"] == "QMessageBox",
                          f"message {d.message()!r}"), message_ok=True, answer=True)
    answer = d.message()
    if "very unstable" not in answer.lower() or "7" not in answer:
        raise Failure(f"expected the Lifted Index -7 called very unstable, saw {answer!r}")
    s.close_message_with_enter(answer)
    s.expect_text("severein", "-7")


MAX_TAB_STOPS = 20
CONVERT_FRAME_STOPS = ["inp", "Command2", "Command3", "outp"]


def tab_stops_from_strip(s, index):
    """Gives the strip the focus (a click on the tab's header) and presses Tab
    until the focus comes round to the strip. Every stop must be a control the
    user sees; returns them in order."""
    s.go_to_tab(index, by_mouse=True)
    s.expect_focus("tabs")
    stops, focus = [], "tabs"
    for _ in range(MAX_TAB_STOPS):
        s.key("Tab")
        d = s.wait(f"Tab to move the focus on from {focus}",
                   lambda d, was=focus: (d.state["focus"] not in ("", was),
                                         f"focus in {d.state['focus']!r}"), answer=True)
        focus = d.state["focus"]
        if focus == "tabs":
            return stops
        w = d.find(focus)
        if w is None or not w.reachable or w.window != "MainForm":
            raise Failure(f"on the {TABS[index]!r} tab, Tab after "
                          f"{[x.name for x in stops] or ['tabs']} landed on {focus}, "
                          f"which is not in view: {w!r}")
        stops.append(w)
    raise Failure(f"on the {TABS[index]!r} tab, Tab did not come back to the strip in "
                  f"{MAX_TAB_STOPS} stops: {[x.name for x in stops]}")


def keyboard(s):
    s.step("Conversion tabs: Tab walks the strip, the panel's choices, Input, Convert, "
           "Reset, Output and back to the strip")
    for index in range(CONVERSION_TABS):
        stops = tab_stops_from_strip(s, index)
        names = [w.name for w in stops]
        panel = f"tabstrips_{index + 1}"
        choices = stops[:-len(CONVERT_FRAME_STOPS)]
        if (names[-len(CONVERT_FRAME_STOPS):] != CONVERT_FRAME_STOPS or not choices
                or any(w.cls != "QRadioButton" or panel not in w.get("path") for w in choices)):
            raise Failure(f"expected on the {TABS[index]!r} tab the choices of {panel}, then "
                          f"{CONVERT_FRAME_STOPS}; Tab walked {names}")

    s.step("Short tabs: Tab lands only on controls in view, never on the cut-off Convert frame")
    for index in range(CONVERSION_TABS, len(TABS)):
        if not tab_stops_from_strip(s, index):
            raise Failure(f"expected Tab to reach the {TABS[index]!r} panel's controls")
    s.go_to_tab(0)


def clock_seconds(text):
    m = re.fullmatch(r"(\d{1,2}):(\d{2}):(\d{2})", text)
    if not m or int(m.group(1)) > 23:
        return None
    return int(m.group(1)) * 3600 + int(m.group(2)) * 60 + int(m.group(3))


def dump_instant(d):
    """The moment the program wrote the dump, as an aware UTC datetime."""
    return datetime.datetime.fromtimestamp(d.state["ms"] / 1000, datetime.timezone.utc)


def expect_utc(s):
    """lblUTC shows, as h:mm:ss, the system's UTC at the moment of the dump,
    within a second (the label is rewritten every 500 ms and shows whole
    seconds, so it may trail the dump by up to 1.6 s)."""
    def probe(d):
        label = d.find("lblUTC")
        if label is None or not label.reachable:
            return False, repr(label)
        shown = clock_seconds(label.text)
        if shown is None or label.text.startswith("0") and len(label.text) > 7:
            return False, f"lblUTC {label.text!r}, not h:mm:ss"
        at = dump_instant(d)
        now = at.hour * 3600 + at.minute * 60 + at.second + at.microsecond / 1e6
        behind = (now - shown) % 86400
        behind = behind - 86400 if behind > 43200 else behind
        return -0.25 <= behind <= 1.75, f"lblUTC {label.text!r} at UTC {at.time()}"
    s.wait("lblUTC at the system's UTC", probe)


def map_time_text(stamp, offset):
    """What lblmap shows in the C locale for the UTC moment `stamp` at `offset`."""
    local = stamp + offset
    mark = {-1: " (\u22121)", 1: " (+1)"}.get((local.date() - stamp.date()).days, "")
    return local.strftime("%H:%M") + mark


def zone_clock(s):
    from zoneinfo import ZoneInfo
    eastern = ZoneInfo("America/New_York")
    d = s.wait("the local time in lblLocal",
               lambda d: (bool(d.find("lblLocal").text), repr(d.find("lblLocal"))))
    expect_utc(s)  # from the system clock, before any zone is picked
    s.click("cmbZones")
    d = s.wait("the zone list open", lambda d: (d.state["popup"] != "", f"windows {d.windows()}"),
               answer=True)
    d = s.wait_exposed(d.state["popup"])
    rows = [item for w in d.widgets if w.get("items") and w.window == d.state["popup"]
            for item in w.get("items")]
    if rows and rows[-1]["text"] != "This computer (UTC)":
        raise Failure(f"expected the computer's own zone last, saw {[r['text'] for r in rows]}")
    eastern_rows = [r for r in rows if r["text"] == "Eastern"]
    if not eastern_rows:
        raise Failure(f"expected Eastern in the open zone list, saw {[r['text'] for r in rows]}")
    e = eastern_rows[0]
    s.click_at(e["x"] + e["w"] // 2, e["y"] + e["h"] // 2)
    d = s.wait("Eastern picked", lambda d: (d.find("cmbZones").get("currentText") == "Eastern"
                                            and d.state["popup"] == "",
                                            repr(d.find("cmbZones"))), answer=True)
    # The box follows New York's own daylight saving at this moment.
    s.wait("chkSavings as New York keeps daylight saving now",
           lambda d: (d.find("chkSavings").get("checked")
                      == bool(dump_instant(d).astimezone(eastern).dst()),
                      repr(d.find("chkSavings"))), answer=True)
    expect_utc(s)

    # A map six hours old: its stamp is never near the "at or before now" edge.
    stamp = dump_instant(d).replace(second=0, microsecond=0) - datetime.timedelta(hours=6)
    s.type_into("txtZulu", stamp.strftime("%H%MZ"))
    s.click("Command9")
    s.expect_text("lblmap", map_time_text(stamp, stamp.astimezone(eastern).utcoffset()))

    # The box set by hand: the map is taken for the other season.
    ticked = not bool(stamp.astimezone(eastern).dst())
    s.click("chkSavings")
    s.expect_checked("chkSavings", ticked)
    season = datetime.datetime(stamp.year, 7 if ticked else 1, 15, tzinfo=eastern)
    s.expect_text("lblmap", map_time_text(stamp, season.utcoffset()))
    expect_utc(s)


def window_state(s):
    """What the window manager holds of the main window: its allowed actions
    and its state, as xprop prints them."""
    xid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Cirranox$"],
                         capture_output=True, text=True, check=True).stdout.split()[-1]
    return subprocess.run(["xprop", "-id", xid, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_STATE"],
                          capture_output=True, text=True, check=True).stdout


def fixed_frame(s):
    s.step("The window keeps its size: the window manager offers neither maximise nor resize")
    before = s.settle().top("MainForm")
    actions = window_state(s)
    for action in ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                   "_NET_WM_ACTION_RESIZE"):
        if action in actions:
            raise Failure(f"expected no {action} for the main window, saw {actions}")
    s.xdotool("search", "--onlyvisible", "--name", "^Cirranox$", "windowsize", "200", "150")
    subprocess.run(["wmctrl", "-r", "Cirranox", "-b", "add,maximized_vert,maximized_horz"],
                   check=True)
    d = s.settle()
    after = d.top("MainForm")
    if (after.w, after.h) != (before.w, before.h):
        raise Failure(f"expected the window to stay {before.w} x {before.h} when asked to shrink "
                      f"and to maximise, saw {after.w} x {after.h}")
    s.shot("maximise refused")

    s.step("File > Options, Keep on top ticked: above other windows at once, in its place")
    for ticked in (True, False):
        s.key("alt+f")
        s.wait("the File menu open", lambda d: (d.state["popup"] == "mnuFile",
                                               f"popup {d.state['popup']!r}"))
        s.wait_exposed("mnuFile")
        s.key("o", to=None)
        s.wait_exposed("OptionsDialog")
        s.expect_checked("chkOnTop", not ticked)
        s.key("space", "Return", to="OptionsDialog")
        s.wait("the Options box closed", lambda d: (d.find("OptionsDialog") is None,
                                                   f"windows {d.windows()}"))
        s.wait("keep on top " + ("set" if ticked else "cleared"),
               lambda d: (("_NET_WM_STATE_ABOVE" in window_state(s)) == ticked,
                          window_state(s).strip()))
        at = s.settle().top("MainForm")
        if (at.x, at.y) != (before.x, before.y):
            raise Failure(f"expected the window to stay at ({before.x}, {before.y}), saw it "
                          f"at ({at.x}, {at.y})")


def about_window(s):
    s.step("Help > About with Alt+H, A; a click on the maker's name leaves it open")
    s.key("alt+h")
    s.wait("the Help menu open", lambda d: (d.state["popup"] == "mnuHelp",
                                           f"popup {d.state['popup']!r}"), answer=True)
    s.wait_exposed("mnuHelp")
    s.key("a", to=None)  # the open menu takes it
    s.wait("the About window, modal",
           lambda d: (d.state["modal"] == "AboutBox" and d.find("Lbl_IconWorks") is not None,
                      f"modal {d.state['modal']!r}, windows {d.windows()}"), answer=True)
    s.expect_text("Lbl_IconWorks", "Cirranox", window="AboutBox")
    # The one version, as the program's command line reports it ("Cirranox 3.2").
    version = subprocess.run([s.args.app, "--version"], capture_output=True, text=True,
                             check=True).stdout.split()[-1]
    s.expect_text("Lbl_Version", f" Version {version}", window="AboutBox")
    s.shot("about")
    s.click("Label3", window="AboutBox")
    d = s.settle()
    if d.find("AboutBox") is None:
        raise Failure("expected the About window to stay open after a click on the maker's "
                      "name, saw it closed")
    s.step("A click on the product name closes the About window")
    s.click("Lbl_IconWorks", window="AboutBox")
    s.wait("the About window closed",
           lambda d: (d.find("AboutBox") is None and d.state["modal"] == "",
                      f"windows {d.windows()}, modal {d.state['modal']!r}"), answer=True)
    s.widget("tabstrips_10")


def back_to_start_and_exit(s):
    s.step("Ctrl+Tab from the last tab comes round to Temperature with an empty Convert frame")
    s.key("ctrl+Tab")
    s.wait("tab 'Temperature' selected",
           lambda d: (s.current_tab(d) == 0, f"tab {s.current_tab(d)}"), answer=True)
    s.widget("tabstrips_1")
    for name in ("inp", "outp", "inunit", "outunit"):
        s.expect_text(name, "")
    # One conversion is selected across the four panels: the bearing, chosen
    # last on the Wind tab, so none of the Temperature options is on.
    d = s.settle()
    temperature = [w.name for w in d.widgets
                   if w.cls == "QRadioButton" and "tabstrips_1" in w.get("path", "").split("/")]
    if not temperature:
        raise Failure("expected the Temperature options on the panel in front, saw none")
    for name in temperature:
        s.expect_checked(name, False)

    s.step("The window moved elsewhere, as a drag of its title bar does")
    s.xdotool("search", "--onlyvisible", "--name", "^Cirranox$", "windowmove", "300", "200")
    d = s.wait("the main window at its new place",
               lambda d: (300 <= d.top("MainForm").x <= 316 and 200 <= d.top("MainForm").y <= 260,
                          f"client area at {d.top('MainForm').x}, {d.top('MainForm').y}"))
    window = d.top("MainForm")

    s.step("File > Exit with the mouse: the program ends and keeps its place")
    bar = s.wait("the menu bar", lambda d: (d.find(None, "MainForm", "QMenuBar") is not None,
                                            f"windows {d.windows()}")) \
        .find(None, "MainForm", "QMenuBar")
    file_menu = [i for i in bar.get("items", []) if i["text"] == "&File"]
    if not file_menu:
        raise Failure(f"expected &File on the menu bar, saw {bar.get('items')}")
    f = file_menu[0]
    s.click_at(f["x"] + f["w"] // 2, f["y"] + f["h"] // 2)
    d = s.wait("the File menu open", lambda d: (d.state["popup"] == "mnuFile",
                                               f"popup {d.state['popup']!r}"), answer=True)
    d = s.wait_exposed("mnuFile")
    menu = d.find("mnuFile")
    captions = [i["text"] for i in menu.get("items", []) if not i["separator"]]
    if captions != ["&Options...", "&Calculator", "E&xit"]:
        raise Failure(f"expected the File menu's three items, saw {captions}")
    exit_item = [i for i in menu.get("items") if i["text"] == "E&xit"][0]
    s.expect_exit = True
    s.click_at(exit_item["x"] + exit_item["w"] // 2, exit_item["y"] + exit_item["h"] // 2)
    try:
        status = s.app.wait(timeout=STEP_LIMIT_S)
    except subprocess.TimeoutExpired:
        raise Failure("expected the program to end after File > Exit; it is still running")
    if status != 0:
        raise Failure(f"expected the program to end with status 0, saw {status}")
    check_saved_position(s, window)


def check_saved_position(s, window):
    conf = os.path.join(s.config, "Cirranox", "Vantorel.conf")
    try:
        with open(conf, encoding="utf-8") as f:
            text = f.read()
    except OSError as e:
        raise Failure(f"expected the settings file {conf}, saw {e}")
    values = dict(re.findall(r"^(vantoreltop|vantorelleft)=(.*)$", text, re.M))
    for key in ("vantoreltop", "vantorelleft"):
        if not re.fullmatch(r"-?\d+", values.get(key, "")):
            raise Failure(f"expected {key} in whole twips in {conf}, saw:\n{text}")
    # The frame's corner, a title bar and a border above and left of the client area.
    left_px, top_px = int(values["vantorelleft"]) / 15, int(values["vantoreltop"]) / 15
    if not (0 <= window.x - left_px <= 16 and 0 <= window.y - top_px <= 60):
        raise Failure(f"expected the saved place ({left_px:.0f}, {top_px:.0f}) px just above "
                      f"and left of the window's client area at ({window.x}, {window.y})")


def main_flow(s):
    start_up(s)
    fixed_frame(s)
    keyboard(s)
    conversions(s)
    calculators(s)
    about_window(s)
    back_to_start_and_exit(s)


def fail_past(limit_s):
    """Turns a run past limit_s, or a SIGTERM from CTest, into a Failure, so the
    run still ends its program, window manager and server and says why."""
    def out_of_time(signum, frame):
        raise Failure(f"the run took longer than {limit_s} s")
    signal.signal(signal.SIGALRM, out_of_time)

    def stopped(signum, frame):
        raise Failure(f"stopped by signal {signum}")
    signal.signal(signal.SIGTERM, stopped)
    signal.alarm(limit_s)


def run(args):
    work = tempfile.mkdtemp(prefix="cirranox-e2e-")
    session = Session(args, work)

    fail_past(RUN_LIMIT_S)
    try:
        main_flow(session)
        session.shot()
        print("PASS: every step showed what it should", flush=True)
        return 0
    except Failure as failure:
        session.step_no += 1
        session.shot()
        print(f"FAIL: {failure}", file=sys.stderr, flush=True)
        return 1
    finally:
        signal.alarm(0)
        session.stop()
        shutil.rmtree(work, ignore_errors=True)


def drive_arguments(description, shots_help):
    """The drives' command line: the program, the inspector to preload, and a
    folder for screenshots, each made absolute."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--app", required=True)
    parser.add_argument("--inspector", required=True)
    parser.add_argument("--shots", help=shots_help)
    parser.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    args.app = os.path.realpath(args.app)
    args.inspector = os.path.realpath(args.inspector)
    if args.shots:
        args.shots = os.path.realpath(args.shots)
    return args


def main():
    args = drive_arguments(__doc__.splitlines()[0], "folder for a screenshot after each step")

    if not args.inner:
        # A display of our own with a window manager, whatever display the caller has.
        return run_on_display([sys.executable, os.path.realpath(__file__), *sys.argv[1:],
                               "--inner"],
                              SCREEN, wm=True, failure=Failure)
    return run(args)


if __name__ == "__main__":
    sys.exit(main())
