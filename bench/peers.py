#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Cirranox beside other desktop calculators: when each shows its first window
and how much memory it holds then, all measured the same way in one run.

Run from the source folder after a build:
    bench/peers.py [--build build-test] [--rounds 9] [--peers galculator,...]
It starts its own Xvfb and openbox (tests/support/desktop.py) with a session
bus (dbus-run-session), as a desktop has. Each round starts every program once,
in an order that turns by one each round, after one warm-up round that is not
counted. For each start: the time from the process start until a window of
that process is mapped (xdotool, polled every 5 ms), then, 2 s later, its
resident memory (Rss) and its private anonymous memory (Pss_Anon) from
/proc/PID/smaps_rollup. Cirranox's first window is its splash; its main window
follows 1100 ms later by design, and is reported as well. The programs run
with a settings folder of their own. Prints the date, the versions and a
table of medians (with the range); it measures, it does not judge.
"""

import argparse
import datetime
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "support"))
from desktop import run_on_display  # noqa: E402

DEFAULT_PEERS = ["galculator", "qalculate-gtk", "gnome-calculator"]
SETTLE_S = 2.0        # after the first window, before memory is read
POLL_S = 0.005
START_LIMIT_S = 30.0  # a program with no window by then is reported as such
SCREEN = "1280x1024x24"

PACKAGES = {"galculator": "galculator", "qalculate-gtk": "qalculate-gtk",
            "gnome-calculator": "gnome-calculator", "kcalc": "kcalc",
            "speedcrunch": "speedcrunch", "mate-calc": "mate-calc"}


def visible_windows(pid):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         capture_output=True, text=True).stdout
    return [line for line in out.split() if line]


def memory_kib(pid):
    fields = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 2 and parts[0].endswith(":") and parts[1].isdigit():
                fields[parts[0][:-1]] = int(parts[1])
    return fields.get("Rss", 0), fields.get("Pss_Anon", 0)


def start_once(command, env):
    """(first window ms, second window ms or None, Rss KiB, Pss_Anon KiB),
    or None when no window came."""
    started = time.monotonic()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        first = second = None
        seen = set()
        while time.monotonic() - started < START_LIMIT_S and proc.poll() is None:
            now = visible_windows(proc.pid)
            at = (time.monotonic() - started) * 1000.0
            if now and first is None:
                first = at
                seen.update(now)
            elif first is not None and set(now) - seen:
                second = at
                break
            if first is not None and at - first > SETTLE_S * 1000.0:
                break
            time.sleep(POLL_S)
        if first is None:
            return None
        # Memory a settled 2 s after the first window, whatever came since.
        rest = SETTLE_S - (time.monotonic() - started - first / 1000.0)
        if rest > 0:
            time.sleep(rest)
        if proc.poll() is not None:
            return None
        rss, anon = memory_kib(proc.pid)
        return first, second, rss, anon
    finally:
        if proc.poll() is None:
            os.killpg(proc.pid, signal.SIGTERM)
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()


def median(values):
    values = sorted(values)
    return values[len(values) // 2] if values else None


def version(name, build):
    if name == "Cirranox":
        out = subprocess.run([os.path.join(build, "cirranox"), "--version"],
                             capture_output=True, text=True).stdout.strip()
        qt = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "libqt6core6"],
                            capture_output=True, text=True).stdout
        return f"{out.split()[-1] if out else '?'} (Qt {qt or '?'})"
    out = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", PACKAGES.get(name, name)],
                         capture_output=True, text=True).stdout
    return out or "?"


def run(args):
    home = tempfile.mkdtemp(prefix="cirranox-peers-")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_CACHE_HOME=os.path.join(home, "cache"),
               XDG_DATA_HOME=os.path.join(home, "data"), LC_ALL="C.UTF-8")
    env.pop("QT_QPA_PLATFORM", None)
    try:
        programs = [("Cirranox", [os.path.join(args.build, "cirranox")])]
        for peer in args.peers:
            if shutil.which(peer):
                programs.append((peer, [peer]))
            else:
                print(f"{peer}: not installed, left out", flush=True)
        results = {name: [] for name, _ in programs}
        for round_no in range(args.rounds + 1):
            turn = round_no % len(programs)
            for name, command in programs[turn:] + programs[:turn]:
                got = start_once(command, env)
                if round_no == 0:
                    continue  # warm-up: caches, first-run files
                if got is None:
                    print(f"{name}: no window in round {round_no}", flush=True)
                else:
                    results[name].append(got)
        report(args, programs, results)
    finally:
        shutil.rmtree(home, ignore_errors=True)
    return 0


def report(args, programs, results):
    def spread(values, unit, scale=1.0, digits=0):
        if not values:
            return "n/a"
        m = median(values) * scale
        lo, hi = min(values) * scale, max(values) * scale
        return f"{m:.{digits}f} {unit} ({lo:.{digits}f}–{hi:.{digits}f})"

    load = os.getloadavg()
    print(f"Measured {datetime.date.today().isoformat()} on "
          f"{os.uname().sysname} {os.uname().release} ({os.cpu_count()} CPUs, load average "
          f"{load[0]:.1f} at the end), Xvfb {SCREEN} with openbox, "
          f"{args.rounds} rounds after a warm-up, medians (range):", flush=True)
    print("")
    print("| Program | Version | First window | Rss 2 s later | Pss_Anon 2 s later |")
    print("|---|---|---|---|---|")
    for name, _ in programs:
        rows = results[name]
        first = [r[0] for r in rows]
        rss = [r[2] for r in rows]
        anon = [r[3] for r in rows]
        print(f"| {name} | {version(name, args.build)} | {spread(first, 'ms')} | "
              f"{spread(rss, 'MiB', 1 / 1024, 1)} | {spread(anon, 'MiB', 1 / 1024, 1)} |")
    main = [r[1] for r in results.get("Cirranox", []) if r[1] is not None]
    if main:
        print("")
        print(f"Cirranox's main window (after the splash's 1100 ms): {spread(main, 'ms')}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build-test")
    parser.add_argument("--rounds", type=int, default=9)
    parser.add_argument("--peers", default=",".join(DEFAULT_PEERS),
                        help="comma-separated commands of the other calculators")
    args = parser.parse_args()
    args.build = os.path.realpath(args.build)
    args.peers = [p for p in args.peers.split(",") if p]
    if "CIRRANOX_PEERS_REPORT" not in os.environ:
        # The measuring run in a display and session of its own; what the bus
        # and its services print stays out of the report, which comes back in
        # a file.
        with tempfile.NamedTemporaryFile(mode="r", encoding="utf-8", suffix=".txt") as out:
            env = dict(os.environ, CIRRANOX_PEERS_REPORT=out.name)
            status = run_on_display(["dbus-run-session", "--", sys.executable,
                                     os.path.realpath(__file__), *sys.argv[1:]],
                                    SCREEN, wm=True, env=env, quiet=True, failure=SystemExit)
            sys.stdout.write(out.read())
        return status
    with open(os.environ["CIRRANOX_PEERS_REPORT"], "w", encoding="utf-8") as report_file:
        sys.stdout = report_file
        return run(args)


if __name__ == "__main__":
    sys.exit(main())
