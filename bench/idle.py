#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Wake-ups at rest: system calls and CPU time of the real program left idle
on each tab and minimized, beside a plain Qt clock, in one X display.

Run from the source folder after a build with benchmarks:
    bench/idle.py [--build build-test] [--seconds 10] [--time-only]
        [--program PATH]
It starts its own Xvfb and openbox, so it needs no display of its own. First
the still baseline window (bench_baseline) alone; then the program, with the
plain clock (bench_baseline_clock: two labels set from a one-second timer)
running beside it the whole time. Each state is measured twice, one after the
other, for both processes over the same seconds: CPU time (the scheduler's
figure for every thread, /proc/PID/task/*/schedstat) without a tracer, then
the system calls that every thread makes under `strace -c -f`. Each row's
ratios are against the plain clock measured over those same seconds, so a
loaded machine slows both alike. --time-only measures the Time tab alone.
Figures are printed, never judged: a benchmark reports, the test suite decides.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "support"))
from desktop import run_on_display  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SETTLE_S = 2.0  # after a change of state, before a measurement
START_LIMIT_S = 30.0
SCREEN = "1024x768x24"


def tab_names():
    """The tab strip's captions in their order, from the one table the main
    window builds its tabs from (each entry a caption and a tooltip, bare or
    marked for translation)."""
    with open(os.path.join(SOURCE, "app", "mainwindow.cpp"), encoding="utf-8") as f:
        text = f.read()
    table = re.search(r"kTabs\[[^\]]*\]\s*=\s*\{(.*?)\n\};", text, re.S)
    names = []
    for entry in re.findall(r"\{([^{}]*)\}", table.group(1) if table else ""):
        texts = re.findall(r'"([^"]*)"', entry)
        # QT_TRANSLATE_NOOP("context", "caption") puts the context first.
        names.append(texts[1] if "TRANSLATE_NOOP" in entry else texts[0])
    if not names:
        raise SystemExit("no tab table (kTabs) in app/mainwindow.cpp")
    return names


def cpu_ns(pid):
    """{thread: nanoseconds on a CPU so far} of every live thread: the
    scheduler's figure, where /proc/PID/stat counts whole 10 ms ticks."""
    times = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                times[task] = int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # the thread ended meanwhile
    return times


def cpu_ms_since(pid, before):
    """CPU milliseconds of `pid`'s threads since `before` (from cpu_ns); a
    thread that ended meanwhile takes its time with it, so it is left out
    rather than counted as time given back."""
    now = cpu_ns(pid)
    return sum(ns - before.get(task, 0) for task, ns in now.items()) / 1e6


def trace(pid, seconds):
    """A running `strace -c -f` of every thread of `pid` for `seconds`."""
    return subprocess.Popen(["timeout", "-s", "INT", str(seconds), "strace", "-c", "-f", "-q",
                             "-p", str(pid)], stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)


def calls_of(tracer):
    """{name: calls} from a finished trace."""
    calls = {}
    for line in tracer.communicate()[1].splitlines():
        m = re.match(r"\s*[\d.]+\s+[\d.]+\s+\d+\s+(\d+)\s+(?:\d+\s+)?(\w+)\s*$", line)
        if m and m.group(2) != "total":
            calls[m.group(2)] = int(m.group(1))
    return calls


def measure(pids, seconds):
    """[(CPU ms, {syscall: calls})] of each process, over the same seconds."""
    time.sleep(SETTLE_S)
    before = [cpu_ns(pid) for pid in pids]
    time.sleep(seconds)
    cpu = [cpu_ms_since(pid, b) for pid, b in zip(pids, before)]
    tracers = [trace(pid, seconds) for pid in pids]
    return [(c, calls_of(t)) for c, t in zip(cpu, tracers)]


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.split()


def window_of(pid):
    deadline = time.monotonic() + START_LIMIT_S
    while time.monotonic() < deadline:
        for w in xdotool("search", "--onlyvisible", "--pid", str(pid)):
            return w
        time.sleep(0.2)
    raise SystemExit(f"no window of process {pid} within {START_LIMIT_S:.0f} s")


def main_window_of(pid):
    """The process's visible ordinary window, once its splash has handed over
    (Qt gives the splash NORMAL too, after SPLASH)."""
    deadline = time.monotonic() + START_LIMIT_S
    while time.monotonic() < deadline:
        for w in xdotool("search", "--onlyvisible", "--pid", str(pid)):
            kind = subprocess.run(["xprop", "-id", w, "_NET_WM_WINDOW_TYPE"],
                                  capture_output=True, text=True).stdout
            if "_NORMAL" in kind and "_SPLASH" not in kind:
                return w
        time.sleep(0.2)
    raise SystemExit(f"no main window of process {pid} within {START_LIMIT_S:.0f} s")


def start(program, env):
    return subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def stop(proc):
    proc.send_signal(signal.SIGTERM)
    proc.wait(timeout=START_LIMIT_S)


def ratio(value, base):
    return f"{value / base:.2f}" if base > 0 else ("same" if value == 0 else "n/a")


def header():
    print(f"{'state':<22} {'syscalls':>8} {'CPU ms':>8}   {'plain clock':>16} "
          f"{'calls ratio':>11} {'CPU ratio':>9}   most made")


def row(label, mine, clock=None):
    cpu, calls = mine
    total = sum(calls.values())
    top = ", ".join(f"{n} {c}" for n, c in sorted(calls.items(), key=lambda x: -x[1])[:5])
    if clock is None:
        print(f"{label:<22} {total:>8} {cpu:>8.2f}   {'':>16} {'':>11} {'':>9}   {top}")
        return
    clock_cpu, clock_calls = clock
    clock_total = sum(clock_calls.values())
    against = f"{clock_total} / {clock_cpu:.2f}"
    print(f"{label:<22} {total:>8} {cpu:>8.2f}   {against:>16} "
          f"{ratio(total, clock_total):>11} {ratio(cpu, clock_cpu):>9}   {top}")


def inner(args):
    env = dict(os.environ, LC_ALL="C.UTF-8")
    env.pop("QT_QPA_PLATFORM", None)
    config = tempfile.mkdtemp(prefix="cirranox-idle-")
    env["XDG_CONFIG_HOME"] = config
    tabs = tab_names()
    time_tab = tabs.index("Time")
    try:
        bench = os.path.join(args.build, "bench")
        load = os.getloadavg()
        print(f"{args.seconds:g} s idle each; Cirranox {version(args.program)}, "
              f"Qt {qt_version()}; {time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())}; "
              f"{os.cpu_count()} CPUs, load average {load[0]:.1f} {load[1]:.1f} {load[2]:.1f}")
        print("ratios: the program's figure over the plain Qt clock's (calls / CPU ms) "
              "over the same seconds")
        header()
        if not args.time_only:
            still = start(os.path.join(bench, "bench_baseline"), env)
            window_of(still.pid)
            row("still Qt window", measure([still.pid], args.seconds)[0])
            stop(still)

        clock = start(os.path.join(bench, "bench_baseline_clock"), env)
        window_of(clock.pid)
        app = start(args.program, env)
        main = main_window_of(app.pid)
        shown = 0
        for index, tab in enumerate(tabs):
            if args.time_only and index != time_tab:
                continue
            xdotool("windowactivate", "--sync", main)
            for _ in range(index - shown):
                xdotool("key", "ctrl+Tab")
            shown = index
            mine, theirs = measure([app.pid, clock.pid], args.seconds)
            row(f"tab {index + 1} {tab}", mine, theirs)
            if index == time_tab:
                row("  plain Qt clock", theirs)
        # Minimized with the Time tab in front: the clock is out of sight too.
        xdotool("windowactivate", "--sync", main)
        for _ in range((time_tab - shown) % len(tabs)):
            xdotool("key", "ctrl+Tab")
        xdotool("windowminimize", "--sync", main)
        mine, theirs = measure([app.pid, clock.pid], args.seconds)
        row("minimized on Time", mine, theirs)
        stop(app)
        stop(clock)
    finally:
        shutil.rmtree(config, ignore_errors=True)


def version(program):
    out = subprocess.run([program, "--version"], capture_output=True, text=True).stdout.split()
    return out[-1] if out else "unknown"


def qt_version():
    out = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "libqt6core6"],
                         capture_output=True, text=True).stdout
    return out or "unknown"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build-test")
    parser.add_argument("--program", help="the program to measure (default: BUILD/cirranox)")
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--time-only", action="store_true",
                        help="only the Time tab and the minimized window")
    parser.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    args.program = os.path.abspath(args.program or os.path.join(args.build, "cirranox"))
    for tool in ("strace", "xdotool", "openbox", "Xvfb"):
        if not shutil.which(tool):
            raise SystemExit(f"{tool} is needed: tools/install-deps.sh test")
    if args.inner:
        inner(args)
        return
    sys.exit(run_on_display([sys.executable, os.path.abspath(__file__), *sys.argv[1:],
                             "--inner"],
                            SCREEN, wm=True, failure=SystemExit))


if __name__ == "__main__":
    main()
