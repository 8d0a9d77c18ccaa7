"""Plays the real Korvi program under Xvfb with real mouse events (xdotool) and reads the
screen back (ImageMagick `import`). Runs with no window manager, so windows land exactly where
the program puts them and a control's screen position is the window position plus its place in
the layout (twips, 15 per pixel)."""

import argparse
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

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

    def __exit__(self, exc_type, exc, tb):
        if exc_type is not None and self.xvfb and self.xvfb.poll() is None:
            # One last look at the screen as the failure left it.
            try:
                self.screenshot("failure")
            except Exception:
                pass
        self.stop_app()
        if self.xvfb:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(5)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
                self.xvfb.wait()
        if exc_type is not None:
            self.keep_evidence()
        elif not os.environ.get("KORVI_E2E_KEEP"):
            shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    def keep_evidence(self):
        """A failed run keeps its screenshots (as PNG when ImageMagick can convert them) and the
        program's output, and says where."""
        for ppm in sorted(glob.glob(os.path.join(self.tmp, "*.ppm"))):
            png = ppm[:-4] + ".png"
            if subprocess.run(["convert", ppm, png], check=False,
                              stderr=subprocess.DEVNULL).returncode == 0:
                os.remove(ppm)
        print(f"screenshots and program output kept in {self.tmp}", file=sys.stderr)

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
        # The history and the saved game live beside the settings, so a restart finds them.
        env.update({"DISPLAY": self.display, "XDG_CONFIG_HOME": self.config,
                    "XDG_DATA_HOME": os.path.join(os.path.dirname(self.config), "data"),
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

    def origin(self, wid):
        """The screen position of a window's client area (no window manager, no frame)."""
        x, y, _, _ = self.geometry(wid)
        return x, y

    def focus(self, wid):
        """Gives a window the keyboard focus directly (there is no window manager to ask)."""
        self.xdo("windowfocus", "--sync", wid)
        time.sleep(0.1)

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

    def move_to(self, x, y):
        self.xdo("mousemove", x, y)
        time.sleep(0.1)

    def drag_via(self, sx, sy, via, tx, ty):
        """A drag that passes over the point `via` (screen coordinates) on its way, for instance
        a free spot of the board's background, which is what starts the game clock."""
        vx, vy = via
        self.xdo("mousemove", sx, sy, "sleep", "0.05", "mousedown", "1", "sleep", "0.05",
                 "mousemove", sx + 10, sy + 10, "sleep", "0.05", "mousemove", vx, vy,
                 "sleep", "0.05", "mousemove", vx + 3, vy + 3, "sleep", "0.05",
                 "mousemove", tx - 5, ty - 5, "sleep", "0.05", "mousemove", tx, ty,
                 "sleep", "0.05", "mouseup", "1")
        time.sleep(0.15)

    def press_release(self, x, y):
        """Left button pressed and released at one point, with a pause between."""
        self.xdo("mousemove", x, y, "sleep", "0.05", "mousedown", "1", "sleep", "0.1",
                 "mouseup", "1")
        time.sleep(0.2)

    def wait_screen(self, predicate, timeout=10, label="wait", message="screen never matched"):
        """Takes screenshots until `predicate(screen)` holds; returns that screenshot."""
        deadline = time.time() + timeout
        while True:
            screen = self.screenshot(label)
            if predicate(screen):
                return screen
            if time.time() >= deadline:
                raise Failure(message)
            time.sleep(0.3)

    def wait_until(self, predicate, timeout=15, message="condition not met"):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if predicate():
                return
            time.sleep(0.2)
        raise Failure(message)


# --- the boards' geometry ------------------------------------------------------------------------

class Rect:
    """A control's place in pixels, relative to its window's client area."""

    def __init__(self, left, top, width, height):
        self.left, self.top, self.width, self.height = left, top, width, height

    @classmethod
    def twips(cls, left, top, width, height):
        return cls(px(left), px(top), px(width), px(height))

    def centre(self):
        return self.left + self.width // 2, self.top + self.height // 2

    def on_screen(self, origin):
        return Rect(origin[0] + self.left, origin[1] + self.top, self.width, self.height)

    def __repr__(self):
        return f"Rect({self.left}, {self.top}, {self.width}, {self.height})"


PEG_BOX = 375          # holes, pool pegs and hidden pegs (twips)
KEY_HOLE = (225, 195)  # key holes
BAND = (2175, 495)     # the current-line band
BAND_RGB = (192, 64, 0)      # &H000040C0&
BOARD_RGB = (255, 181, 145)  # &H0091B5FF&, also the fill of every peg box


class Layout:
    """Where the controls of one board lie (client twips), as the board window places them."""

    def __init__(self, compact):
        self.compact = compact
        if compact:
            self.size = (5310, 6870)
            self.hole_left, self.hole_top, self.pitch = 2280, 5610, 420
            self.key_left, self.key_top = 1860, 5700
            self.hidden_top = 360
            self.band_left = 2220
            self.menu_left, self.menu_top = (360, 1980, 3660), 0
            self.validate_rect = (4530, 6000, 675, 435)
            self.cover_rect = (2310, 360, 2115, 375)
            self.clock_left, self.clock_top = (4500, 4740, 4980), 420
            self.shuffle_rect = (1005, 2055, 705, 345)  # in the pool window
            self.pool_left, self.pool_top, self.pool_columns, self.pool_rows = 270, 240, 6, 11
            self.pool_free = (5, (2, 3))
            self.pool_size = (2745, 4485)
        else:
            self.size = (5250, 10110)
            self.hole_left, self.hole_top, self.pitch = 2490, 6780, 480
            self.key_left, self.key_top = 2070, 6840
            self.hidden_top = 630
            self.band_left = 2430
            self.menu_left, self.menu_top = (210, 1680, 3180), 30
            self.validate_rect = (3360, 7590, 1605, 330)
            self.cover_rect = (2550, 630, 1995, 375)
            self.clock_left, self.clock_top = (4620, 4800, 4980), 30
            self.shuffle_rect = (2100, 8760, 1080, 360)
            self.pool_left, self.pool_top, self.pool_columns, self.pool_rows = 300, 8040, 13, 5
            self.pool_free = (2, (5, 6, 7))

    def hole(self, line, column):
        return Rect.twips(self.hole_left + 420 * column, self.hole_top - self.pitch * (line - 1),
                          PEG_BOX, PEG_BOX)

    def key(self, line, slot):
        return Rect.twips(self.key_left - 240 * slot, self.key_top - self.pitch * (line - 1),
                          *KEY_HOLE)

    def hidden(self, column):
        return Rect.twips(self.hole_left + 420 * column, self.hidden_top, PEG_BOX, PEG_BOX)

    def band(self, line):
        return Rect.twips(self.band_left, self.hole_top - self.pitch * (line - 1) - 60, *BAND)

    def which_line(self, line):
        """The compact board's line marker beside `line`."""
        return Rect.twips(4740, self.key_top - self.pitch * (line - 1), 255, 255)

    def menu_button(self, k):
        return Rect.twips(self.menu_left[k], self.menu_top, 1275, 285)

    def validate(self):
        return Rect.twips(*self.validate_rect)

    def cover(self):
        """The words over the hidden row while a game runs."""
        return Rect.twips(*self.cover_rect)

    def clock(self):
        """The three clock digits together."""
        return Rect.twips(self.clock_left[0], self.clock_top,
                          self.clock_left[2] - self.clock_left[0] + 195, 345)

    def shuffle(self):
        return Rect.twips(*self.shuffle_rect)

    def pool(self):
        """The pool pegs' cells, row by row (on the board, or in the pool window when compact)."""
        row_free, columns_free = self.pool_free
        return [Rect.twips(self.pool_left + 360 * c, self.pool_top + 360 * r, PEG_BOX, PEG_BOX)
                for r in range(self.pool_rows) for c in range(self.pool_columns)
                if not (r == row_free and c in columns_free)]


# Drop-down items of the menu bar: 1425 x 300 twips at left 60; the game menu's items are new
# game, abandon, quit and the review; the options menu ends with the statistics and the hint.
MENU_ITEM_TOPS = {0: (60, 360, 810, 1110), 1: (60, 360, 660, 1110, 1410, 1710), 2: (60, 510)}


def menu_item(menu, item):
    """An item of a drop-down, relative to the drop-down window."""
    return Rect.twips(60, MENU_ITEM_TOPS[menu][item], 1425, 300)


# --- reading pegs from the screen ----------------------------------------------------------------

# The main colour of each peg colour where `peg_colour` samples it (1, the empty colour, is the
# dark inside of a hole). An unpainted (black) area is far enough from all of them.
PEG_RGB = {1: (54, 31, 25), 2: (228, 32, 38), 3: (36, 86, 224), 4: (30, 168, 58),
           5: (255, 214, 10), 6: (255, 122, 0), 7: (138, 63, 209), 8: (24, 198, 232),
           9: (244, 244, 244)}
COLOUR_NAMES = {1: "empty", 2: "red", 3: "blue", 4: "green", 5: "yellow", 6: "orange",
                7: "purple", 8: "cyan", 9: "white"}


def block(screen, rect, origin=(0, 0)):
    r = rect.on_screen(origin)
    return screen.block(r.left, r.top, r.width, r.height)


def mean_rgb(screen, x, y, w, h):
    pixels = screen.block(x, y, w, h)
    n = len(pixels)
    return tuple(sum(p[i] for p in pixels) // n for i in range(3))


def distance(a, b):
    return sum((p - q) ** 2 for p, q in zip(a, b)) ** 0.5


def peg_colour(screen, rect, origin=(0, 0)):
    """The colour index (1..9) a peg box shows, or None when it shows no peg.

    A peg is a shaded disc with a small mark in its middle; its lower-left part, away from
    both the highlight and the mark, shows the plain colour. An empty hole is dark there."""
    r = rect.on_screen(origin)
    sample = mean_rgb(screen, r.left + 5, r.top + 14, 3, 3)
    best = min(PEG_RGB, key=lambda k: distance(PEG_RGB[k], sample))
    return best if distance(PEG_RGB[best], sample) < 30 else None


def key_peg(screen, rect, origin=(0, 0)):
    """'black', 'white' or 'blank' for a key hole, from the middle of its picture."""
    r = rect.on_screen(origin)
    sample = mean_rgb(screen, r.left + r.width // 2 - 1, r.top + r.height // 2 - 1, 3, 3)
    if max(sample) < 80:
        return "black"
    if min(sample) > 200:
        return "white"
    return "blank"


def score(guess, hidden):
    """Black and white key pegs of a guess against the hidden row: blacks for the right colour
    in the right place, whites for each further colour of the hidden row found elsewhere."""
    blacks = sum(1 for g, h in zip(guess, hidden) if g == h)
    rest_guess = [g for g, h in zip(guess, hidden) if g != h]
    rest_hidden = [h for g, h in zip(guess, hidden) if g != h]
    whites = 0
    for g in rest_guess:
        if g in rest_hidden:
            rest_hidden.remove(g)
            whites += 1
    return blacks, whites


# --- running a script ----------------------------------------------------------------------------

def run(main):
    """Runs `main(binary)` and turns a failure into a clear message and exit status 1."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True, help="the korvi program to play")
    args = parser.parse_args()
    check_tools = [t for t in ("Xvfb", "xdotool", "import", "convert") if not shutil.which(t)]
    if check_tools:
        print(f"FAIL: missing tools: {', '.join(check_tools)}", file=sys.stderr)
        sys.exit(1)
    started = time.time()
    try:
        main(os.path.abspath(args.binary))
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    except Exception:
        traceback.print_exc()
        print("FAIL: the test script stopped on an error", file=sys.stderr)
        sys.exit(1)
    print(f"PASS ({time.time() - started:.1f} s)")
