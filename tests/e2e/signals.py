#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Ends the real Cirranox program the ways a desktop or a terminal does.

For each case the program starts under Xvfb with openbox, on a settings file
the case prepares (none, a FIFO, links, a file over the size limit, a place
off every screen); its main window must show on the screen; it is moved,
then sent a signal twice in a row. It must end with status 0, its settings
file rewritten exactly once (counted with inotify) with the place the window
was left at, or not at all where the file must be left alone, and nothing
else under its settings folder's parent changed; a hand-edited file keeps
every byte but the two lines of the place, and its mode.

Then SIGTERM comes early, at delays from 5 ms to 500 ms after the program
has caught the signal (while Qt starts, the splash shows, the main window
loads): each run must end with status 0. And with neither HOME nor
XDG_CONFIG_HOME set the program runs, says once on stderr that it will not
save, and writes nothing.

    signals.py --app build/cirranox --inspector build/tests/libcirranox_inspector.so

The signal goes only once the program itself has seen its window at the new
place (the inspector, preloaded, dumps what the program knows), so the place
it saves never depends on how soon a loaded machine hands it the move.
"""

import argparse
import ctypes
import json
import os
import re
import shutil
import signal
import stat
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
from drive import preload_list  # noqa: E402
from desktop import run_on_display  # noqa: E402 (drive.py puts tests/support on the path)

SCREEN_W, SCREEN_H = 1024, 768
WAIT_S = 120.0  # for a hang only: a loaded machine and a sanitizer build are slow
POLL_S = 0.05
IN_MOVED_TO, IN_CREATE = 0x80, 0x100
LIMIT = 64 * 1024

# name, signal, what lies at the settings file's place, whether it is rewritten
CASES = [
    ("SIGTERM, no settings yet", signal.SIGTERM, "none", True),
    ("SIGINT, no settings yet", signal.SIGINT, "none", True),
    ("SIGHUP, no settings yet", signal.SIGHUP, "none", True),
    ("SIGTERM, a place off every screen (-15000 twips)", signal.SIGTERM, "far off", True),
    ("SIGINT, a place beyond 16-bit X11 coordinates", signal.SIGINT, "beyond 16 bits", True),
    ("SIGTERM, a FIFO: left alone", signal.SIGTERM, "fifo", False),
    ("SIGHUP, a link to a device: left alone", signal.SIGHUP, "link to device", False),
    ("SIGHUP, a link to a regular file: the target rewritten", signal.SIGHUP, "link to file",
     True),
    ("SIGINT, a file over 64 KiB: set aside, a fresh one written", signal.SIGINT, "oversized",
     True),
    ("SIGTERM, a hand-edited file: only the place's two lines change", signal.SIGTERM,
     "hand-edited", True),
]
# A byte order mark, CRLF, comments, a byte that is not UTF-8.
HAND_EDITED = (b"\xef\xbb\xbf; my notes\r\n[Options]\r\n# keep me\r\nvantoreltop=1500\r\n"
               b"place=caf\xe9\r\nvantorelleft=1500\r\n")
PLACE_LINES = re.compile(rb"^(vantoreltop|vantorelleft)=-?\d+(\r?)$", re.M)
EARLY_DELAYS_MS = list(range(5, 31)) + [40, 50, 75, 100, 150, 200, 300, 400, 500]
NO_HOME_LINE = "settings will not be saved"


class Failure(Exception):
    pass


def wait_for(what, probe, app=None):
    deadline = time.monotonic() + WAIT_S
    while True:
        value = probe()
        if value:
            return value
        if app is not None and app.poll() is not None:
            raise Failure(f"{what}: the program ended first (status {app.returncode})")
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not within {WAIT_S:.0f} s")
        time.sleep(POLL_S)


def run(*args):
    return subprocess.run(args, capture_output=True, text=True).stdout


def main_window():
    """The program's visible ordinary window (not the splash, which may be
    going away as it is asked) with its place, or None."""
    for w in run("xdotool", "search", "--onlyvisible", "--class", "cirranox").split():
        types = run("xprop", "-id", w, "_NET_WM_WINDOW_TYPE")
        if "_NORMAL" in types and "_SPLASH" not in types:
            place = geometry(w)
            if place:
                return w, place
    return None


def geometry(window):
    """The window's client area on the screen, or None while X cannot say."""
    shell = run("xdotool", "getwindowgeometry", "--shell", window)
    values = dict(re.findall(r"^(\w+)=(-?\d+)$", shell, re.M))
    if not {"X", "Y", "WIDTH", "HEIGHT"} <= values.keys():
        return None
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def place_known(dump_path):
    """The main window's client area where the program itself places it, from
    the inspector's dump, or None."""
    try:
        with open(dump_path, encoding="utf-8") as f:
            lines = [json.loads(line) for line in f if line.strip()]
    except (OSError, ValueError):
        return None
    for line in lines[1:]:
        if line.get("toplevel") and line.get("name") == "MainForm":
            return line["x"], line["y"]
    return None


class Watch:
    """Counts the times a file name is (re)created in a folder: QSettings'
    rewrite links a new file in or renames one over the old."""

    def __init__(self, folder, name):
        self.libc = ctypes.CDLL(None, use_errno=True)
        self.fd = self.libc.inotify_init1(os.O_NONBLOCK)
        if self.fd < 0 or self.libc.inotify_add_watch(self.fd, folder.encode(),
                                                      IN_CREATE | IN_MOVED_TO) < 0:
            raise Failure(f"cannot watch {folder}")
        self.name = name.encode()

    def count(self):
        n = 0
        while True:
            try:
                data = os.read(self.fd, 65536)
            except BlockingIOError:
                return n
            offset = 0
            while offset < len(data):
                _, _, _, length = struct.unpack_from("iIII", data, offset)
                name = data[offset + 16:offset + 16 + length].rstrip(b"\0")
                n += name == self.name
                offset += 16 + length


def snapshot(root, skip):
    """Every entry under root but `skip`: kind, size, time, a link's target."""
    seen = {}
    for folder, dirs, files in os.walk(root):
        for entry in dirs + files:
            path = os.path.join(folder, entry)
            if path in skip:
                continue
            st = os.lstat(path)
            if stat.S_ISDIR(st.st_mode):
                seen[path] = "folder"
            elif stat.S_ISLNK(st.st_mode):
                seen[path] = "link to " + os.readlink(path)
            else:
                seen[path] = (stat.filemode(st.st_mode), st.st_size, st.st_mtime_ns)
    return seen


def saved_place(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    values = dict(re.findall(r"^(vantoreltop|vantorelleft)=(-?\d+)\r?$", text, re.M))
    if len(values) != 2:
        raise Failure(f"expected both edges in whole twips in {path}, saw:\n{text[:300]}")
    return int(values["vantorelleft"]) / 15, int(values["vantoreltop"]) / 15


def one_case(app_path, inspector, work, name, signo, kind, rewritten):
    home = os.path.join(work, "config")
    folder = os.path.join(home, "Cirranox")
    conf = os.path.join(folder, "Vantorel.conf")
    os.makedirs(folder)
    real = conf  # the file the store reads and writes
    oversized = b""
    if kind in ("far off", "beyond 16 bits"):
        edge = "-15000" if kind == "far off" else "600000"
        with open(conf, "w") as f:
            f.write(f"[Options]\nvantoreltop={edge}\nvantorelleft={edge}\n")
    elif kind == "fifo":
        os.mkfifo(conf)
    elif kind == "link to device":
        os.symlink("/dev/null", conf)
    elif kind == "link to file":
        dotfiles = os.path.join(home, "dotfiles")
        os.makedirs(dotfiles)
        real = os.path.join(dotfiles, "cirranox.conf")
        with open(real, "w") as f:
            f.write("[Options]\nvantoreltop=1500\nvantorelleft=1500\n")
        os.symlink(real, conf)
    elif kind == "hand-edited":
        with open(conf, "wb") as f:
            f.write(HAND_EDITED)
        os.chmod(conf, 0o640)
    elif kind == "oversized":
        oversized = b"[Options]\n" + b"".join(b"junk%d=%s\n" % (i, b"x" * 60)
                                              for i in range(LIMIT // 50))
        with open(conf, "wb") as f:
            f.write(oversized)
    # Only the settings file itself may change (and, set aside, be renamed).
    untouched = {real} if rewritten else set()
    if kind == "oversized":
        untouched |= {conf, conf + ".too-large"}
    before = snapshot(work, untouched)

    # The dump lies outside the folder compared before and after.
    dump_folder = tempfile.mkdtemp(prefix="cirranox-signals-dump-")
    dump = os.path.join(dump_folder, "screen.jsonl")
    env = dict(os.environ, XDG_CONFIG_HOME=home, CIRRANOX_INSPECT=dump,
               LD_PRELOAD=preload_list(app_path, inspector))
    app = subprocess.Popen([app_path], env=env, cwd=work)
    try:
        started = time.monotonic()
        window, (x, y, w, h) = wait_for("the main window shown", main_window, app)
        print(f"  shown after {time.monotonic() - started:.1f} s at ({x}, {y})", flush=True)
        if not (0 <= x and 0 <= y and x + w <= SCREEN_W and y < SCREEN_H):
            raise Failure(f"expected the window on the {SCREEN_W}x{SCREEN_H} screen, "
                          f"saw it at ({x}, {y}) size {w}x{h}")
        if kind in ("far off", "beyond 16 bits") and (x > 200 or y > 250):
            raise Failure(f"expected the window near its first place, saw ({x}, {y})")

        run("xdotool", "windowmove", window, "300", "200")

        def moved(place):
            return place if place and 300 <= place[0] <= 316 and 200 <= place[1] <= 260 else None
        x, y, _, _ = wait_for("the window at its new place", lambda: moved(geometry(window)), app)
        wait_for("the program seeing its window at the new place",
                 lambda: moved(place_known(dump)), app)

        watch = Watch(os.path.dirname(real), os.path.basename(real))
        # The second arrives while the first's shutdown is under way or before.
        app.send_signal(signo)
        app.send_signal(signo)
        try:
            status = app.wait(timeout=WAIT_S)
        except subprocess.TimeoutExpired:
            raise Failure(f"expected the program to end after {signo.name}; it is still running")
        if status != 0:
            raise Failure(f"expected status 0 after {signo.name}, saw {status}")
    finally:
        if app.poll() is None:
            app.kill()
            app.wait()
        shutil.rmtree(dump_folder, ignore_errors=True)

    rewrites = watch.count()
    if rewrites != (1 if rewritten else 0):
        raise Failure(f"expected the settings file rewritten {1 if rewritten else 0} time(s), "
                      f"saw {rewrites}")
    if rewritten:
        left, top = saved_place(real)
        if not (0 <= x - left <= 16 and 0 <= y - top <= 60):
            raise Failure(f"expected the saved place ({left:.0f}, {top:.0f}) just above and "
                          f"left of the window's client area at ({x}, {y})")
    if kind == "fifo" and not stat.S_ISFIFO(os.lstat(conf).st_mode):
        raise Failure("expected the FIFO still in the settings file's place")
    if kind.startswith("link") and not os.path.islink(conf):
        raise Failure("expected the link still in the settings file's place")
    if kind == "hand-edited":
        with open(conf, "rb") as f:
            data = f.read()
        if PLACE_LINES.sub(rb"\1=N\2", data) != PLACE_LINES.sub(rb"\1=N\2", HAND_EDITED):
            raise Failure(f"expected only the place's lines changed, saw {data!r}")
        if stat.S_IMODE(os.stat(conf).st_mode) != 0o640:
            raise Failure(f"expected mode 0640 kept, saw {oct(os.stat(conf).st_mode)}")
    if kind == "oversized":
        with open(conf + ".too-large", "rb") as f:
            if f.read() != oversized:
                raise Failure("expected the oversized file kept whole as Vantorel.conf.too-large")
    after = snapshot(work, untouched)
    if after != before:
        changed = sorted(set(before.items()) ^ set(after.items()))
        raise Failure(f"expected nothing else changed, saw {changed}")
    leftovers = sorted(set(os.listdir(folder)) - {"Vantorel.conf", "Vantorel.conf.too-large"})
    if leftovers:
        raise Failure(f"expected no stray files beside the settings file, saw {leftovers}")


def signal_caught(pid):
    """Whether the process has its own SIGTERM handler yet (it then is in
    main(); before, the default action ends it, which nothing can change)."""
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("SigCgt:"):
                    return bool(int(line.split()[1], 16) & (1 << (signal.SIGTERM - 1)))
    except FileNotFoundError:
        pass
    return False


def early_signals(app_path):
    """SIGTERM at each delay after the handler is in: status 0 every time."""
    failed = []
    work = tempfile.mkdtemp(prefix="cirranox-early-")
    try:
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "config"))
        for delay in EARLY_DELAYS_MS:
            app = subprocess.Popen([app_path], env=env, cwd=work)
            try:
                # Polled closely: the delays are counted from the handler.
                deadline = time.monotonic() + WAIT_S
                while not signal_caught(app.pid):
                    if app.poll() is not None or time.monotonic() > deadline:
                        raise Failure("the signal handler never came")
                    time.sleep(0.0005)
                time.sleep(delay / 1000)
                app.send_signal(signal.SIGTERM)
                try:
                    status = app.wait(timeout=WAIT_S)
                except subprocess.TimeoutExpired:
                    status = "still running"
            except Failure as failure:
                status = str(failure)
            finally:
                if app.poll() is None:
                    app.kill()
                    app.wait()
            if status != 0:
                failed.append(f"{delay} ms: {status}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if failed:
        raise Failure("expected status 0 after each early SIGTERM, saw " + "; ".join(failed))


def no_home(app_path):
    """Neither HOME nor XDG_CONFIG_HOME: it runs, says so once, saves nothing."""
    work = tempfile.mkdtemp(prefix="cirranox-nohome-")
    try:
        env = {k: v for k, v in os.environ.items() if k not in ("HOME", "XDG_CONFIG_HOME")}
        root_had_config = os.path.lexists("/.config")
        app = subprocess.Popen([app_path], env=env, cwd=work, stderr=subprocess.PIPE, text=True)
        try:
            wait_for("the main window shown", main_window, app)
            app.send_signal(signal.SIGTERM)
            _, err = app.communicate(timeout=WAIT_S)
        finally:
            if app.poll() is None:
                app.kill()
                app.wait()
        if app.returncode != 0:
            raise Failure(f"expected status 0, saw {app.returncode}")
        if err.count(NO_HOME_LINE) != 1:
            raise Failure(f"expected one line saying the settings are not saved, saw:\n{err}")
        if os.listdir(work):
            raise Failure(f"expected nothing written where it started, saw {os.listdir(work)}")
        if not root_had_config and os.path.lexists("/.config"):
            shutil.rmtree("/.config", ignore_errors=True)
            raise Failure("expected nothing written at the root of the file system")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def inner(app_path, inspector):
    failed = 0
    for name, signo, kind, rewritten in CASES:
        print(f"{name}", flush=True)
        work = tempfile.mkdtemp(prefix="cirranox-signals-")
        try:
            one_case(app_path, inspector, work, name, signo, kind, rewritten)
            print("  PASS", flush=True)
        except Failure as failure:
            failed += 1
            print(f"  FAIL: {failure}", flush=True)
        finally:
            shutil.rmtree(work, ignore_errors=True)
    for name, check in [("SIGTERM early, 5 ms to 500 ms after it is caught", early_signals),
                        ("no home: nothing saved, said once", no_home)]:
        print(name, flush=True)
        try:
            check(app_path)
            print("  PASS", flush=True)
        except Failure as failure:
            failed += 1
            print(f"  FAIL: {failure}", flush=True)
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", required=True)
    parser.add_argument("--inspector", required=True)
    parser.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    app_path = os.path.realpath(args.app)
    inspector = os.path.realpath(args.inspector)
    if args.inner:
        return inner(app_path, inspector)
    return run_on_display([sys.executable, os.path.realpath(__file__), "--app", app_path,
                           "--inspector", inspector, "--inner"],
                          f"{SCREEN_W}x{SCREEN_H}x24", wm=True, failure=Failure)


if __name__ == "__main__":
    sys.exit(main())
