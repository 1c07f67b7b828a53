#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The real Cirranox program on native Wayland, under a headless weston.

Wayland lets no program place its windows, learn where they are, keep them
above others, or send input to another program. So this run starts from a
settings file with a stored place and keep-on-top set, and checks what a
user sees: the splash, then the main window, which keeps its size when asked to maximise
and still draws itself after;
a message box, which does the same, closed with its OK button; the Options box showing keep-on-top unavailable and why; Exit,
with status 0; the settings file as it was, byte for byte; and nothing said
on stderr. The presses
go through the inspector's command file (see inspector.cpp), what the
windows show comes back through its dump, as in drive.py.

    wayland.py --app build/cirranox --inspector build/tests/libcirranox_inspector.so
               [--shots DIR]   (weston's own screenshots at the main steps)
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
from drive import (EMPTY_INPUT, POLL_S, Failure, Session, drive_arguments,  # noqa: E402
                   fail_past, preload_list)
import desktop  # noqa: E402 (drive.py puts tests/support on the path)

# Limits for a hang only, as in drive.py: a loaded machine and a sanitizer
# build are slow, and every step waits for what it needs to see.
RUN_LIMIT_S = 600      # the whole run
STEP_LIMIT_S = 120.0   # any one thing to come on screen

STORED = "[Options]\nvantoreltop=1500\nvantorelleft=3000\nalwaysontop=True\n"
ON_TOP_REASON = "Wayland does not let a program keep its window above other windows."


class WaylandSession(Session):
    def __init__(self, args, work):
        super().__init__(args, work)
        self.runtime = os.path.join(work, "runtime")
        self.socket = None
        self.drive_path = os.path.join(work, "drive.txt")
        self.settings = os.path.join(self.config, "Cirranox", "Vantorel.conf")
        self.weston = None
        self.stderr_path = os.path.join(work, "stderr.txt")

    def start(self):
        os.makedirs(self.runtime, mode=0o700)
        os.makedirs(os.path.dirname(self.settings))
        with open(self.settings, "w", encoding="utf-8") as f:
            f.write(STORED)
        self.weston, self.socket = desktop.weston(
            self.runtime, 1024, 768, ["--debug"] if self.args.shots else [], Failure,
            STEP_LIMIT_S)
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(name, None)

        no_themes = os.path.join(self.work, "data")
        os.makedirs(no_themes, exist_ok=True)
        env.update({
            "QT_QPA_PLATFORM": "wayland",
            "WAYLAND_DISPLAY": self.socket,
            "LD_PRELOAD": preload_list(self.args.app, self.args.inspector),
            "CIRRANOX_INSPECT": self.dump_path,
            "CIRRANOX_DRIVE": self.drive_path,
            "XDG_CONFIG_HOME": self.config,
            "XDG_DATA_HOME": no_themes,
            "XDG_DATA_DIRS": no_themes,
            "HOME": self.work,
            "LC_ALL": "C.UTF-8",
        })
        if "ASAN_OPTIONS" in env:
            # Full stacks: Qt's Wayland libraries have no frame pointers, and
            # what they keep until exit is matched by their frames (lsan.supp).
            env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        self.stderr = open(self.stderr_path, "w", encoding="utf-8")
        self.app = subprocess.Popen([self.args.app], env=env, stderr=self.stderr)

    def stop(self):
        super().stop()
        desktop.stop(self.weston)

    def wait(self, what, probe, timeout=STEP_LIMIT_S, **checks):
        return super().wait(what, probe, timeout, **checks)

    def command(self, line):
        """One press for the inspector; the caller waits for what it does."""
        temporary = self.drive_path + ".tmp"
        with open(temporary, "w", encoding="utf-8") as f:
            f.write(line + "\n")
        os.replace(temporary, self.drive_path)
        self.wait(f"the inspector taking {line!r}",
                  lambda d: (not os.path.exists(self.drive_path), "not yet taken"),
                  message_ok=True)  # taken whatever is on screen

    def shot(self, label=None):
        if not self.args.shots or not label:
            return
        os.makedirs(self.args.shots, exist_ok=True)
        before = set(os.listdir(self.args.shots))
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket)
        subprocess.run(["weston-screenshooter"], cwd=self.args.shots, env=env,
                       timeout=STEP_LIMIT_S, check=False)
        for made in set(os.listdir(self.args.shots)) - before:
            os.replace(os.path.join(self.args.shots, made),
                       os.path.join(self.args.shots, f"wayland-{label}.png"))


def fresh_dumps(s, ticks):
    """A few fresh dumps, whatever is on screen (see Session.settle)."""
    start = s.wait("a screen dump", lambda d: (True, ""), message_ok=True)
    return s.wait(f"{ticks} fresh screen dumps",
                  lambda d: (d.seq >= start.seq + ticks, f"dump {d.seq}"), message_ok=True)


def keeps_its_size(s, window):
    """The maximise button of Qt's title bar on a fixed-size window: the
    request goes to the compositor and the answer comes back; the window is
    never left maximised, and comes back to its size."""
    before = fresh_dumps(s, 3).top(window)
    s.command(f"maximize {window}")
    after = fresh_dumps(s, 10).top(window)
    if after.get("maximized") or (after.w, after.h) != (before.w, before.h):
        raise Failure(f"expected {window} to stay {before.w} x {before.h}, not maximised; saw "
                      f"{after.w} x {after.h}, maximised {after.get('maximized')}")
    # Drawn again, as any change on it would: a compositor that still holds
    # the window maximised ends a program that draws it at another size.
    s.command(f"repaint {window}")
    fresh_dumps(s, 3)


def flow(s):
    s.step("the splash first, then the main window")
    s.wait_exposed("SplashScreen")
    s.shot("splash")
    s.wait("the main window alone",
           lambda d: (d.exposed("MainForm") and d.top("SplashScreen") is None,
                      f"windows {d.windows()}"))
    s.widget("Command2", "MainForm")
    s.shot("main")

    s.step("the maximise button of Qt's title bar leaves the window as it is")
    keeps_its_size(s, "MainForm")
    s.shot("maximise")

    s.step("Convert with an empty input shows the message box, which keeps its size when "
           "asked to maximise; OK closes it")
    s.command("press Command2")
    s.expect_message(EMPTY_INPUT)
    keeps_its_size(s, "QMessageBox")
    s.shot("message")
    s.command("press OK")
    s.expect_no_modal()

    s.step("the Options box shows keep-on-top as unavailable, and why")
    s.command("trigger mnuoptions")
    s.wait_exposed("OptionsDialog")

    def on_top(d):
        box, why = d.find("chkOnTop"), d.find("lblOnTopUnavailable")
        return (box is not None and why is not None and box.get("checked") is True
                and box.get("enabled") is False and why.text == ON_TOP_REASON,
                f"{box!r} enabled={box.get('enabled') if box else None}; {why!r}")
    s.wait("keep-on-top ticked as stored, greyed, with the reason under it", on_top)
    s.shot("options")
    s.command("press Cancel")
    s.wait("the Options box gone", lambda d: (d.top("OptionsDialog") is None, d.windows()))

    s.step("File > Exit ends the program with status 0")
    s.expect_exit = True
    s.command("trigger mnuExit")
    deadline = time.monotonic() + STEP_LIMIT_S
    while s.app.poll() is None:
        if time.monotonic() > deadline:
            raise Failure("the program was still running after Exit")
        time.sleep(POLL_S)
    if s.app.returncode != 0:
        raise Failure(f"the program ended with status {s.app.returncode} after Exit")

    s.step("the settings file keeps the stored place")
    with open(s.settings, encoding="utf-8") as f:
        kept = f.read()
    if kept != STORED:
        raise Failure(f"expected the settings file unchanged:\n{STORED}      saw\n{kept}")

    # Qt's Wayland plugin warns on stderr about what it cannot do (activating
    # a window, placing one); a user starting Cirranox from a terminal sees
    # that. A sanitized build adds its own report, which is its test's concern.
    if "ASAN_OPTIONS" not in os.environ:
        s.stderr.flush()
        with open(s.stderr_path, encoding="utf-8") as f:
            said = f.read()
        if said:
            raise Failure(f"expected nothing on stderr, saw\n{said}")


def run(args):
    work = tempfile.mkdtemp(prefix="cirranox-wayland-")
    session = WaylandSession(args, work)

    fail_past(RUN_LIMIT_S)
    try:
        session.start()
        flow(session)
        print("PASS: splash, main window, message box, Options and Exit under Wayland; "
              "the stored place kept", flush=True)
        return 0
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr, flush=True)
        return 1
    finally:
        signal.alarm(0)
        session.stop()
        try:
            with open(session.stderr_path, encoding="utf-8") as f:
                said = f.read()
            if said:
                print(f"the program wrote on stderr:\n{said}", file=sys.stderr, flush=True)
        except OSError:
            pass
        shutil.rmtree(work, ignore_errors=True)


def main():
    return run(drive_arguments(__doc__.splitlines()[0], "folder for weston's screenshots"))


if __name__ == "__main__":
    sys.exit(main())
