#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A desktop of a run's own: an Xvfb, with openbox on it when asked, or a
headless weston. The one way the tests, the drives, the benchmarks and the
Windows check bring one up. Every wait is for the event itself (the server
saying its display number, the window manager's mark on the root window,
weston saying it is ready) and has a limit for a hang only.

    desktop.py [--screen WxHxD] [--wm] -- COMMAND [ARG...]
        runs COMMAND on a display of its own (DISPLAY set, XAUTHORITY and
        WAYLAND_DISPLAY unset) and ends with its status; a SIGTERM or SIGINT
        goes on to COMMAND's session
    desktop.py [--screen WxHxD] [--wm] --serve
        prints the display once it is ready and keeps it until SIGTERM
"""

import argparse
import contextlib
import ctypes
import ctypes.util
import os
import select
import signal
import socket
import subprocess
import sys
import tempfile
import time

HANG_LIMIT_S = 120.0  # a loaded machine or a sanitizer build is slow; this is for a hang
SCREEN = "1024x768x24"


def _wait_readable(fds, limit_s):
    """The descriptors of fds that became readable within limit_s (none: a hang)."""
    deadline = time.monotonic() + limit_s
    while True:
        left = deadline - time.monotonic()
        if left <= 0:
            return []
        try:
            ready, _, _ = select.select(fds, [], [], left)
            return ready
        except InterruptedError:
            continue


def x_server(screen=SCREEN, failure=RuntimeError, limit_s=HANG_LIMIT_S):
    """Starts an Xvfb of our own and gives (process, DISPLAY). The server takes
    the first display number free and says which (-displayfd) once it accepts
    clients, so parallel runs never meet on one display, and no lock file,
    authority file or fixed wait stands between them. -noreset: by default the
    server resets when its last client leaves, and a window manager connecting
    just as a probe leaves then finds no display. Raises `failure` if the
    server ends, or says nothing within limit_s."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen,
                               "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end, "rb") as said:
        # Readable once the number is written, or at end of file if the server ended.
        number = said.readline().strip() if _wait_readable([said], limit_s) else b""
    if not number.isdigit():
        server.kill()
        raise failure(f"Xvfb did not start (status {server.wait()})")
    return server, f":{number.decode()}"


class _Xlib:
    """The few libX11 calls that watch the root window for a property."""
    PROPERTY_CHANGE_MASK = 1 << 22

    def __init__(self):
        lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XInternAtom.restype = ctypes.c_ulong
        lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        lib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XPending.argtypes = [ctypes.c_void_p]
        lib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        lib.XConnectionNumber.argtypes = [ctypes.c_void_p]
        lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        lib.XFree.argtypes = [ctypes.c_void_p]
        lib.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
            ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        self.lib = lib

    def has_property(self, dpy, window, atom):
        kind, form, items, after = (ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(),
                                    ctypes.c_ulong())
        data = ctypes.c_void_p()
        status = self.lib.XGetWindowProperty(dpy, window, atom, 0, 1, 0, 0, ctypes.byref(kind),
                                             ctypes.byref(form), ctypes.byref(items),
                                             ctypes.byref(after), ctypes.byref(data))
        if data.value:
            self.lib.XFree(data)
        return status == 0 and items.value > 0


def window_manager(display, failure=RuntimeError, limit_s=HANG_LIMIT_S):
    """Starts openbox on display and gives its process once it manages the
    screen: once the root window carries _NET_SUPPORTING_WM_CHECK, which a
    window manager sets when it has taken the screen. Watched as X events on
    the root window, with the window manager's end watched beside them."""
    x = _Xlib()
    dpy = x.lib.XOpenDisplay(display.encode())
    if not dpy:
        raise failure(f"no X display {display} to put a window manager on")
    wm = None
    try:
        root = x.lib.XDefaultRootWindow(dpy)
        atom = x.lib.XInternAtom(dpy, b"_NET_SUPPORTING_WM_CHECK", 0)
        # Watching before looking, so a change between the two is not missed.
        x.lib.XSelectInput(dpy, root, _Xlib.PROPERTY_CHANGE_MASK)
        x.lib.XSync(dpy, 0)
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, DISPLAY=display),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        ended = os.pidfd_open(wm.pid)
        event = ctypes.create_string_buffer(256)  # an XEvent is 192 bytes on LP64
        deadline = time.monotonic() + limit_s
        try:
            while not x.has_property(dpy, root, atom):
                while x.lib.XPending(dpy):
                    x.lib.XNextEvent(dpy, event)
                if x.has_property(dpy, root, atom):
                    break
                ready = _wait_readable([x.lib.XConnectionNumber(dpy), ended],
                                       deadline - time.monotonic())
                if ended in ready:
                    raise failure(f"openbox ended (status {wm.wait()}) before taking the screen")
                if not ready:
                    raise failure(f"openbox did not take the screen in {limit_s:.0f} s")
        finally:
            os.close(ended)
        return wm
    except BaseException:
        stop(wm)
        raise
    finally:
        x.lib.XCloseDisplay(dpy)


def weston(runtime, width, height, extra=(), failure=RuntimeError, limit_s=HANG_LIMIT_S):
    """Starts a headless weston with its socket in runtime and gives (process,
    WAYLAND_DISPLAY) once it says it is ready, as it tells a service manager
    (its systemd-notify module, READY=1 on NOTIFY_SOCKET), by then listening.
    The pixman renderer, so a screenshooter has pixels to read."""
    name = f"cirranox-{os.getpid()}"
    with tempfile.TemporaryDirectory(prefix="cirranox-notify-") as folder, \
            socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM) as notify:
        notify.bind(os.path.join(folder, "notify"))
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime,
                   NOTIFY_SOCKET=os.path.join(folder, "notify"))
        for unset in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(unset, None)
        compositor = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--no-config",
             "--modules=systemd-notify.so", f"--socket={name}", f"--width={width}",
             f"--height={height}", "--idle-time=0", *extra],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        ended = os.pidfd_open(compositor.pid)
        deadline = time.monotonic() + limit_s
        try:
            while True:
                ready = _wait_readable([notify, ended], deadline - time.monotonic())
                if notify in ready and b"READY=1" in notify.recv(4096).split(b"\n"):
                    return compositor, name
                if ended in ready:
                    raise failure(f"weston ended at start (status {compositor.wait()})")
                if not ready:
                    stop(compositor)
                    raise failure(f"weston was not ready in {limit_s:.0f} s")
        finally:
            os.close(ended)


def stop(*processes):
    """Ends each process still running and reaps it."""
    for process in processes:
        if process is not None and process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


@contextlib.contextmanager
def x_display(screen=SCREEN, wm=False, failure=RuntimeError):
    """An environment with DISPLAY set to an Xvfb of our own (and openbox on
    it when wm), for the time of the with block."""
    server, display = x_server(screen, failure)
    manager = None
    try:
        if wm:
            manager = window_manager(display, failure)
        env = dict(os.environ, DISPLAY=display)
        for unset in ("XAUTHORITY", "WAYLAND_DISPLAY"):
            env.pop(unset, None)
        yield env
    finally:
        stop(manager, server)


def run_on_display(command, screen=SCREEN, wm=False, env=None, quiet=False,
                   failure=RuntimeError):
    """Runs command (in env, or this process's environment) on a display of its
    own, in a session of its own; a SIGTERM or SIGINT goes on to that session,
    which ends its own programs. quiet: what it prints is dropped. Gives the
    command's status."""
    with x_display(screen, wm, failure) as display_env:
        inner_env = dict(env if env is not None else os.environ)
        for unset in ("XAUTHORITY", "WAYLAND_DISPLAY"):
            inner_env.pop(unset, None)
        inner_env["DISPLAY"] = display_env["DISPLAY"]
        dropped = subprocess.DEVNULL if quiet else None
        inner = subprocess.Popen(command, env=inner_env, start_new_session=True,
                                 stdout=dropped, stderr=dropped)

        def pass_on(signum, frame):
            os.killpg(inner.pid, signal.SIGTERM)
        previous = [signal.signal(s, pass_on) for s in (signal.SIGTERM, signal.SIGINT)]
        try:
            return inner.wait()
        finally:
            for s, handler in zip((signal.SIGTERM, signal.SIGINT), previous):
                signal.signal(s, handler)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--screen", default=SCREEN, help=f"WxHxD (default {SCREEN})")
    parser.add_argument("--wm", action="store_true", help="with openbox managing the screen")
    parser.add_argument("--serve", action="store_true",
                        help="print the display once ready and keep it until SIGTERM")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if args.serve == bool(command):
        parser.error("give a command after --, or --serve")

    class Failure(Exception):
        pass
    try:
        if command:
            return run_on_display(command, args.screen, args.wm, failure=Failure)
        ends = {signal.SIGTERM, signal.SIGINT}
        signal.pthread_sigmask(signal.SIG_BLOCK, ends)  # taken by sigwait, never lost
        with x_display(args.screen, args.wm, Failure) as env:
            print(env["DISPLAY"], flush=True)
            signal.sigwait(ends)
        return 0
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr, flush=True)
        return 1


if __name__ == "__main__":
    sys.exit(main())
