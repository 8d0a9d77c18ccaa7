"""Helpers for the start-up, quit and record end-to-end scripts: Korvi's windows, the board
layouts (twips), the drop-down menus, the settings file and screenshot comparisons. Builds on
the shared session of korvi_e2e."""

import os
import shutil
import subprocess
import time

from korvi_e2e import Failure, Layout, check, px
from korvi_e2e import menu_item as shared_menu_item

BOARD_TITLE = "^KORVI Programmé par"

# --- the two board layouts (client coordinates, twips: the shared Layout) ----------------------

NORMAL = Layout(compact=False)
COMPACT = Layout(compact=True)

# Drop-down window sizes in twips (their items: the shared menu_item).
MENU_SIZES = ((1545, 1470), (1545, 2070), (1545, 870))


def rect(origin, twips_rect):
    """Screen rectangle (x, y, w, h) of a client rectangle given in twips."""
    ox, oy = origin
    left, top, width, height = twips_rect
    return (ox + px(left), oy + px(top), px(width), px(height))


def centre(r):
    x, y, w, h = r
    return (x + w // 2, y + h // 2)


def _screen(r, origin):
    """A Layout rectangle as a screen rectangle (x, y, w, h)."""
    on = r.on_screen(origin)
    return (on.left, on.top, on.width, on.height)


class Board:
    """A board window on screen: its position and the screen places of its controls."""

    def __init__(self, session, layout):
        self.session = session
        self.layout = layout
        self.wid = session.find_window(BOARD_TITLE)
        self.x, self.y, self.w, self.h = session.geometry(self.wid)
        self.origin = (self.x, self.y)

    def hole(self, line, column):
        return _screen(self.layout.hole(line, column), self.origin)

    def hidden_peg(self, column):
        return _screen(self.layout.hidden(column), self.origin)

    def band(self, line):
        return _screen(self.layout.band(line), self.origin)

    def menu_button(self, k):
        return _screen(self.layout.menu_button(k), self.origin)

    def clock(self):
        return _screen(self.layout.clock(), self.origin)

    def cover(self):
        return _screen(self.layout.cover(), self.origin)

    def validate(self):
        return _screen(self.layout.validate(), self.origin)

    def background_point(self):
        """A point of the board's own background, with no control under it."""
        return (self.x + 5, self.y + self.h // 2)


class PoolWindow:
    """The compact board's pool window "Pioche"."""

    def __init__(self, session):
        self.session = session
        self.wid = session.find_window("^Pioche$")
        self.x, self.y, self.w, self.h = session.geometry(self.wid)

    def pegs(self):
        return [_screen(cell, (self.x, self.y)) for cell in COMPACT.pool()]

    def shuffle_button(self):
        return _screen(COMPACT.shuffle(), (self.x, self.y))


# --- windows of the running program -------------------------------------------------------------

def visible_windows(session):
    """Ids of the program's visible top-level windows (titled or not)."""
    if session.app is None or session.app.poll() is not None:
        return []
    out = session.xdo("search", "--onlyvisible", "--pid", session.app.pid, check_rc=False)
    return [int(w) for w in out.split()]


def window_title(session, wid):
    return session.xdo("getwindowname", wid, check_rc=False).strip()


def visible_titles(session):
    return [window_title(session, w) for w in visible_windows(session)]


def xprop(session, wid, *atoms):
    out = subprocess.run(["xprop", "-display", session.display, "-id", str(wid), *atoms],
                         capture_output=True, text=True, timeout=30)
    return out.stdout


def is_borderless(session, wid):
    """True when the window asks for no decorations (_MOTIF_WM_HINTS flags bit 2, decorations 0)."""
    line = xprop(session, wid, "_MOTIF_WM_HINTS")
    if "=" not in line:
        return False
    fields = [int(v.strip(), 16) for v in line.split("=", 1)[1].split(",")]
    return len(fields) >= 3 and fields[0] & 0x2 and fields[2] == 0


def find_untitled_window(session, size, timeout=10):
    """The program's visible window of the given size (for windows without a title)."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        for wid in visible_windows(session):
            geo = session.geometry(wid)
            if geo[2:] == size:
                return wid, geo
        time.sleep(0.1)
    raise Failure(f"no window of {size[0]} x {size[1]} pixels appeared")


def wait_window_hidden(session, wid, timeout=10):
    session.wait_until(lambda: wid not in visible_windows(session), timeout,
                       f"window {wid} ({window_title(session, wid)!r}) did not go away")


def focus(session, wid):
    """Gives a window the keyboard focus; with no window manager nobody else does."""
    session.xdo("windowfocus", "--sync", wid, check_rc=False)
    time.sleep(0.2)


def timed_drag(session, source, target, via):
    """A real drag from `source` to `target` that first passes over the point `via`: over the
    board's own background it starts the clock of a timed game."""
    (sx, sy), (tx, ty), (vx, vy) = source, target, via
    session.xdo("mousemove", sx, sy, "sleep", "0.05", "mousedown", "1", "sleep", "0.05",
                "mousemove", sx + 10, sy + 10, "sleep", "0.05",
                # Lingering there lets a busy program see these moves one by one: queued pointer
                # moves are merged, and the pass over the background must not be merged away.
                "mousemove", vx, vy, "sleep", "0.25", "mousemove", vx, vy + 4, "sleep", "0.25",
                "mousemove", tx - 5, ty - 5, "sleep", "0.05", "mousemove", tx, ty, "sleep", "0.05",
                "mouseup", "1")
    time.sleep(0.15)


# --- drop-down menus ------------------------------------------------------------------------------

def open_menu(session, board, k):
    """Clicks menu-bar button k and returns the drop-down's screen rectangle."""
    session.click(*centre(board.menu_button(k)))
    size = (px(MENU_SIZES[k][0]), px(MENU_SIZES[k][1]))
    _, geo = find_untitled_window(session, size)
    bx, by, bw, bh = board.menu_button(k)
    check(abs(geo[0] - bx) <= 1 and abs(geo[1] - (by + bh)) <= 1,
          f"drop-down {k} opened at {geo[:2]}, not under its button at {(bx, by + bh)}")
    return geo


def menu_item(menu_geo, k, item):
    return _screen(shared_menu_item(k, item), menu_geo[:2])


def click_item(session, menu_geo, k, item):
    """Clicks an item of the open drop-down k; the drop-down closes."""
    x, y, w, h = menu_item(menu_geo, k, item)
    # Over the item first, so that it is highlighted as a player would see it, then the click.
    session.xdo("mousemove", x + 10, y + h // 2)
    time.sleep(0.1)
    session.click(x + w // 3, y + h // 2)
    size = (px(MENU_SIZES[k][0]), px(MENU_SIZES[k][1]))
    session.wait_until(lambda: all(session.geometry(w)[2:] != size for w in visible_windows(session)),
                       5, f"drop-down {k} stayed open after a click on item {item}")


def choose(session, board, k, item):
    """Opens drop-down k with a real click and clicks its item."""
    click_item(session, open_menu(session, board, k), k, item)


# --- pictures ---------------------------------------------------------------------------------------

def crop(screen, r):
    x, y, w, h = r
    return screen.block(x, y, w, h)


def difference(a, b):
    """Mean absolute channel difference of two equally sized blocks."""
    check(len(a) == len(b), "blocks of different sizes")
    total = sum(abs(p - q) for pa, pb in zip(a, b) for p, q in zip(pa, pb))
    return total / (3 * len(a))


def changed_pixels(a, b, tolerance=40):
    """How many pixels of two equally sized blocks differ by more than `tolerance` somewhere."""
    check(len(a) == len(b), "blocks of different sizes")
    return sum(1 for pa, pb in zip(a, b) if any(abs(p - q) > tolerance for p, q in zip(pa, pb)))


def dark_pixels(block, limit=90):
    """Pixels whose every channel is below `limit`: the black text of an enabled menu item."""
    return sum(1 for p in block if max(p) < limit)


def inner(r, margin):
    x, y, w, h = r
    return (x + margin, y + margin, w - 2 * margin, h - 2 * margin)


# --- settings file ---------------------------------------------------------------------------------

def settings_path(session):
    return os.path.join(session.config, "korvi", "KORVI.INI")


def _unquote(text):
    out, i = [], 1
    while i < len(text):
        c = text[i]
        if c == '"':
            check(i == len(text) - 1, f"text after a closing quote in {text!r}")
            return "".join(out)
        if c != "\\":
            out.append(c)
            i += 1
            continue
        e = text[i + 1]
        if e in '\\"':
            out.append(e)
        elif e == "r":
            out.append("\r")
        elif e == "n":
            out.append("\n")
        elif e == "u":
            out.append(chr(int(text[i + 2:i + 6], 16)))
            i += 6
            continue
        else:
            raise Failure(f"unknown escape in {text!r}")
        i += 2
    raise Failure(f"unterminated quoted value {text!r}")


def read_settings(path):
    """The settings file as [(section, [(key, value), ...]), ...] in file order, values decoded."""
    check(os.path.exists(path), f"no settings file at {path}")
    with open(path, "rb") as f:
        text = f.read().decode("latin-1")
    sections = []
    for raw in text.splitlines():
        line = raw.strip()
        if not line or line.startswith(";"):
            continue
        if line.startswith("["):
            sections.append((line[1:line.index("]")].strip(), []))
            continue
        check(sections and "=" in line, f"settings line outside a section: {raw!r}")
        key, value = line.split("=", 1)
        value = value.strip()
        if value.startswith('"'):
            value = _unquote(value)
        sections[-1][1].append((key.strip(), value))
    return sections


def section(sections, name):
    for title, entries in sections:
        if title == name:
            return dict(entries)
    raise Failure(f"settings file has no [{name}] section")


# --- reporting ---------------------------------------------------------------------------------------

def run_steps(steps):
    """Runs the named steps in order; prints each result and exits 1 on the first failure."""
    started = time.time()
    for name, step in steps:
        t0 = time.time()
        try:
            step()
        except Failure as failure:
            print(f"FAIL {name}: {failure}", flush=True)
            return 1
        print(f"ok   {name} ({time.time() - t0:.1f} s)", flush=True)
    print(f"all passed in {time.time() - started:.1f} s", flush=True)
    return 0


def require_tools():
    missing = [t for t in ("Xvfb", "xdotool", "import", "xprop") if shutil.which(t) is None]
    check(not missing, "missing tools: " + ", ".join(missing))
