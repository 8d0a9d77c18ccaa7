"""Shared by the package tests: running commands, finding the built package, a clean environment."""
import glob
import os
import atexit
import shutil
import subprocess
import sys
import tempfile


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(command, **kwargs):
    """Runs a command and returns its completed process, output as text."""
    kwargs.setdefault("stdout", subprocess.PIPE)
    kwargs.setdefault("stderr", subprocess.PIPE)
    kwargs.setdefault("text", True)
    kwargs.setdefault("timeout", 600)
    return subprocess.run(command, **kwargs)


def the_package(folder):
    """The one .deb the package build left in folder."""
    debs = glob.glob(os.path.join(folder, "*.deb"))
    if len(debs) != 1:
        fail("expected one .deb in %s, found %s" % (folder, debs))
    return debs[0]


_runtime_dir = None


def headless_environment(**extra):
    """The environment of a terminal with no display at all, plus the given variables. A login
    session's private runtime folder is there, as on any desktop, so Qt has nothing to say."""
    global _runtime_dir
    if _runtime_dir is None:
        _runtime_dir = tempfile.mkdtemp(prefix="korvi-runtime-")
        os.chmod(_runtime_dir, 0o700)
        atexit.register(shutil.rmtree, _runtime_dir, True)
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "KORVI_SEED")}
    env["XDG_RUNTIME_DIR"] = _runtime_dir
    env.update(extra)
    return env
