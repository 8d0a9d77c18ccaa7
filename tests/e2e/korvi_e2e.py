"""Plays the real Korvi program under Xvfb with real mouse events (xdotool) and reads the
screen back (ImageMagick `import`). Runs with no window manager, so windows land exactly where
the program puts them and a control's screen position is the window position plus its place in
the layout (twips, 15 per pixel)."""

import os
import shutil
import signal
import subprocess
import tempfile
import time

TWIPS = 15


def px(twips):
    return int(round(twips / TWIPS))


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Screen:
    """A screenshot as raw RGB rows (PPM read without any imaging library)."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        parts = []
        pos = 0
        while len(parts) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            parts.append(data[pos:end])
            pos = end
        pos += 1
        check(parts[0] == b"P6", "screenshot is not a binary PPM")
        self.width, self.height, maxval = int(parts[1]), int(parts[2]), int(parts[3])
        check(maxval == 255, "unexpected PPM depth")
        self.pixels = data[pos:]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def block(self, x, y, w, h):
        return tuple(self.pixel(x + dx, y + dy) for dy in range(h) for dx in range(w))


def close(a, b, tolerance=24):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


class Session:
    """One X server, one Korvi process and a fresh settings folder; stops all of them."""

    def __init__(self, binary, width=1280, height=1024, seed=None, config=None, name="e2e"):
        self.binary = binary
        self.width, self.height = width, height
        self.seed = seed
        self.name = name
        self.tmp = tempfile.mkdtemp(prefix="korvi-e2e-")
        self.config = config or os.path.join(self.tmp, "config")
        os.makedirs(self.config, exist_ok=True)
        self.xvfb = None
        self.app = None
        self.display = None
        self.shots = 0

    # --- lifetime ------------------------------------------------------------------------
    def __enter__(self):
        self.start_x()
        return self

    def __exit__(self, *exc):
        self.stop_app()
        if self.xvfb:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(5)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
        if not os.environ.get("KORVI_E2E_KEEP"):
            shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    def start_x(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{self.width}x{self.height}x24", "-dpi", "96", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.time() + 20
        while not number.endswith(b"\n") and time.time() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        check(number.strip(), "Xvfb did not start")
        self.display = ":" + number.decode().strip()

    def env(self):
        env = dict(os.environ)
        env.update({"DISPLAY": self.display, "XDG_CONFIG_HOME": self.config,
                    "QT_QPA_PLATFORM": "xcb", "QT_SCALE_FACTOR": "1",
                    "QT_AUTO_SCREEN_SCALE_FACTOR": "0"})
        env.pop("WAYLAND_DISPLAY", None)
        if self.seed is not None:
            env["KORVI_SEED"] = str(self.seed)
        return env

    def start_app(self):
        log = open(os.path.join(self.tmp, "korvi.log"), "ab")
        self.app = subprocess.Popen([self.binary], env=self.env(), stdout=log, stderr=log,
                                    start_new_session=True)
        return self.app

    def stop_app(self):
        if self.app and self.app.poll() is None:
            os.killpg(self.app.pid, signal.SIGTERM)
            try:
                self.app.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.app.pid, signal.SIGKILL)
                self.app.wait()

    # --- X helpers -----------------------------------------------------------------------
    def xdo(self, *args, check_rc=True):
        out = subprocess.run(["xdotool", *map(str, args)], env=self.env(), capture_output=True,
                             text=True, timeout=60)
        if check_rc and out.returncode != 0:
            raise Failure(f"xdotool {' '.join(map(str, args))} failed: {out.stderr.strip()}")
        return out.stdout

    def find_window(self, name, timeout=30):
        """The visible window whose title matches `name` (a regular expression)."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            out = self.xdo("search", "--onlyvisible", "--name", name, check_rc=False).split()
            if out:
                return int(out[-1])
            check(self.app is None or self.app.poll() is None, "Korvi ended unexpectedly")
            time.sleep(0.2)
        raise Failure(f"no window named {name!r}")

    def window_gone(self, wid):
        out = self.xdo("search", "--onlyvisible", "--name", ".", check_rc=False).split()
        return str(wid) not in out

    def geometry(self, wid):
        out = self.xdo("getwindowgeometry", "--shell", wid)
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def drag(self, sx, sy, tx, ty):
        self.xdo("mousemove", sx, sy, "sleep", "0.05", "mousedown", "1", "sleep", "0.05",
                 "mousemove", sx + 10, sy + 10, "sleep", "0.05", "mousemove", tx - 5, ty - 5,
                 "sleep", "0.05", "mousemove", tx, ty, "sleep", "0.05", "mouseup", "1")
        time.sleep(0.15)

    def click(self, x, y, button=1):
        self.xdo("mousemove", x, y, "sleep", "0.05", "click", button)
        time.sleep(0.15)

    def key(self, *keys):
        self.xdo("key", *keys)
        time.sleep(0.15)

    def type_text(self, text):
        self.xdo("type", "--delay", "30", text)
        time.sleep(0.15)

    def screenshot(self, label="shot"):
        self.shots += 1
        path = os.path.join(self.tmp, f"{self.name}-{self.shots:02d}-{label}.ppm")
        subprocess.run(["import", "-display", self.display, "-window", "root", "-depth", "8",
                        path], env=self.env(), check=True, timeout=60)
        keep = os.environ.get("KORVI_E2E_SHOTS")
        if keep:
            os.makedirs(keep, exist_ok=True)
            subprocess.run(["convert", path, os.path.join(keep, os.path.basename(path)[:-4] + ".png")],
                           check=False)
        return Screen(path)

    def wait_until(self, predicate, timeout=15, message="condition not met"):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if predicate():
                return
            time.sleep(0.2)
        raise Failure(message)
