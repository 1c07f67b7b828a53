# SPDX-License-Identifier: MIT
"""An X server of a run's own, for the drives, the speech script and the
benchmarks: one way of bringing up Xvfb."""

import os
import subprocess


def x_server(screen, failure=RuntimeError):
    """Starts an Xvfb of our own and gives (process, DISPLAY). The server takes
    the first display number free and says which (-displayfd) once it accepts
    clients, so parallel runs never meet on one display, and no lock file,
    authority file or fixed wait stands between them. -noreset: by default the
    server resets when its last client leaves, and a window manager connecting
    just as a probe like xprop leaves then finds no display. Raises `failure`
    if the server ends before it says its number."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen,
                               "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end, "rb") as said:
        number = said.readline().strip()  # empty if the server ended first
    if not number.isdigit():
        server.kill()
        raise failure(f"Xvfb did not start (status {server.wait()})")
    return server, f":{number.decode()}"
