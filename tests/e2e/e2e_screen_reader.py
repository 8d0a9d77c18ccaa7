"""Korvi read as a screen reader reads it: a private D-Bus session with the accessibility bus,
the real program under Xvfb with Qt's AT-SPI bridge on, and pyatspi walking its objects. Finds
the normal board, counts its accessible objects and how many are named, finds the holes of line
1 by name, places colours with keys and hears the hole's name change, validates and reads the
line's answer (announced by a name-change event on that line), then switches the language
through the options dialog and reads the English names. The same reading, up to the answer, is
done again on the compact board of a small screen, with the pegs of its separate pool window.

pyatspi belongs to Debian's own Python, so the script starts itself again under /usr/bin/python3
inside dbus-run-session."""

import os
import re
import subprocess
import sys
import time

INSIDE = "KORVI_A11Y_SESSION"
SYSTEM_PYTHON = "/usr/bin/python3"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def restart_inside_bus():
    env = dict(os.environ)
    env[INSIDE] = "1"
    here = os.path.dirname(os.path.abspath(__file__))
    env["PYTHONPATH"] = here + os.pathsep + env.get("PYTHONPATH", "")
    os.execvpe("dbus-run-session", ["dbus-run-session", "--", SYSTEM_PYTHON, os.path.abspath(__file__),
                                    *sys.argv[1:]], env)


if os.environ.get(INSIDE) != "1":
    restart_inside_bus()

import pyatspi  # noqa: E402  (only under the system Python, inside the bus)
from gi.repository import Gio, GLib  # noqa: E402

from korvi_e2e import Failure, Session, check, run  # noqa: E402
from korvi_shell_support import BOARD_TITLE, focus  # noqa: E402

SEED = 11
GOAL = 0.95


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, timeout=10):
    """Polls `probe()` (pumping the bus's events) until it returns something true."""
    deadline = time.time() + timeout
    while True:
        pump()
        value = probe()
        if value:
            return value
        if time.time() >= deadline:
            raise Failure(f"{what}: not seen within {timeout} s")
        time.sleep(0.2)


def bus_has(name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "NameHasOwner", GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"),
                          Gio.DBusCallFlags.NONE, 5000, None)
    return reply.unpack()[0]


def descendants(acc):
    out = []
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        out.append(child)
        out.extend(descendants(child))
    return out


def korvi_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name.lower().startswith("korvi"):
            return app
    return None


def top_window(name_pattern):
    app = korvi_app()
    if app is None:
        return None
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and re.search(name_pattern, window.name or ""):
            return window
    return None


def named(acc, pattern):
    for child in descendants(acc):
        if re.search(pattern, child.name or ""):
            return child
    return None


def press(acc):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click", "toggle"):
            action.doAction(i)
            return
    raise Failure(f"{acc.name!r} offers no press action")


# The two boards read the same way: the normal one on a large screen, the compact one (board
# window plus a separate pool window) on a small screen.
BOARDS = {"normal": (1280, 1024), "compact": (800, 600)}


def main(binary):
    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # Korvi looks for the accessibility bus once, as it starts: the bus must be there first.
        wait_for("the accessibility bus", lambda: bus_has("org.a11y.Bus"))
        os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        for kind, (width, height) in BOARDS.items():
            with Session(binary, width, height, seed=SEED, name=f"a11y-{kind}") as s:
                s.start_app()
                wid = s.find_window(BOARD_TITLE)
                play(s, wid, kind)
            # The next run must not find this program's windows still on the bus.
            wait_for("Korvi gone from the accessibility bus", app_gone)
    finally:
        launcher.terminate()
        try:
            launcher.wait(5)
        except subprocess.TimeoutExpired:
            launcher.kill()
            launcher.wait()


def app_gone():
    return korvi_app() is None


def play(s, wid, kind):
    board = wait_for(f"the {kind} board window over AT-SPI", lambda: top_window("^KORVI"), timeout=30)
    windows = [board]
    if kind == "compact":
        pool = wait_for("the pool window over AT-SPI", lambda: top_window("^Pioche$"))
        pegs = [o for o in descendants(pool) if re.search(r"^Pioche, pion \d+ : ", o.name or "")]
        numbers = sorted(int(re.search(r"\d+", p.name).group()) for p in pegs)
        check(numbers == list(range(1, 65)), f"the pool window's 64 pegs are not all named: {numbers}")
        check(not named(board, r"^Pioche, pion "), "the compact board holds the pool's pegs")
        windows.append(pool)
        print(f"     pool window: {len(pegs)} named pegs, first {pegs[0].name!r}")

    objects = [o for w in windows for o in descendants(w)]
    with_names = [o for o in objects if o.name]
    share = len(with_names) / len(objects)
    print(f"     {kind} board: {len(objects)} accessible objects, {len(with_names)} named "
          f"({100 * share:.1f} %)")
    check(share >= GOAL, f"only {len(with_names)} of {len(objects)} objects are named")
    unnamed = sorted({o.getRoleName() for o in objects if not o.name})
    if unnamed:
        print(f"     unnamed roles: {unnamed}")

    holes = [named(board, rf"^Ligne 1, trou {c} : ") for c in "ABCDE"]
    check(all(holes), "the holes of line 1 are not all found by name")
    check(all(h.name.endswith(": vide") for h in holes), f"line 1 is not empty: {[h.name for h in holes]}")
    for line in range(1, 13):
        check(named(board, rf"^Ligne {line} : "), f"line {line} has no accessible object")

    events = []

    def heard(event):
        events.append((event.type, event.source.name if event.source else ""))

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")

    # Red into A: the hole's name follows.
    focus(s, wid)
    s.key("2")
    wait_for("hole A of line 1 named red", lambda: holes[0].name == "Ligne 1, trou A : rouge, point")
    # The rest of the line, then Return.
    s.key("3", "4", "5", "6")
    wait_for("hole E of line 1 named orange", lambda: holes[4].name == "Ligne 1, trou E : orange, triangle")
    line = named(board, r"^Ligne 1 : ")
    check(line.name == "Ligne 1 : en cours", f"line 1 before validation reads {line.name!r}")
    s.key("Return")
    answer = wait_for("line 1's answer", lambda: re.fullmatch(
        r"Ligne 1 : \d noires?, \d blanches?", line.name or "") and line.name)
    print(f"     after validation: {answer!r}")
    wait_for("the name-change event of line 1", lambda: any(name == answer for _, name in events))
    blacks = sum(1 for slot in range(1, 6)
                 if named(board, rf"^Ligne 1, fiche {slot} : noire$"))
    check(answer.startswith(f"Ligne 1 : {blacks} noire"), f"{answer!r} does not match {blacks} black key(s)")
    check(named(board, r"^Ligne 2 : en cours$"), "line 2 is not the current line after validation")
    cursor = wait_for("the keyboard cursor on line 2",
                      lambda: named(board, r"^Ligne 2, trou A : "))
    check(cursor.description == "Curseur du clavier", f"line 2's hole A says {cursor.description!r}")
    if kind == "compact":
        # The notepad, the options and the language are the same dialogs on both boards.
        pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-name")
        return

    validate = named(board, r"^Valider$")
    check(validate.getRoleName() == "push button", f"Valider is a {validate.getRoleName()!r}")
    action = validate.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, f"Valider offers {names}")
    check(action.getKeyBinding(names.index("Press")) == "Return",
          f"Valider's key reads {action.getKeyBinding(names.index('Press'))!r}")

    # The notepad: N opens it with the keys, its tiles are check boxes, 2 marks red.
    s.key("n")
    notepad = wait_for("the colour notepad", lambda: top_window("^Couleurs$"))
    red = wait_for("the notepad's red tile", lambda: named(notepad, r"^Touche 2 : rouge, point$"))
    check(red.getRoleName() == "check box", f"the red tile is a {red.getRoleName()!r}")
    check(not red.getState().contains(pyatspi.STATE_CHECKED), "the red tile starts checked")
    s.key("2")
    wait_for("the red tile checked", lambda: red.getState().contains(pyatspi.STATE_CHECKED))
    check(red.description == "dans la rangée cachée", f"the red tile says {red.description!r}")
    s.key("n")
    focus(s, wid)

    # The options drop-down by keys; its items read as the words they paint.
    s.key("alt+o")
    menu = wait_for("the options drop-down", lambda: top_window("^Menu Options$"))
    items = [o for o in descendants(menu) if o.getRoleName() == "menu item"]
    words = ["Voir Les Couleurs", "Voir Le HighScore", "Mélanger La Pioche", "Options", "Statistiques",
             "Indice"]
    check([i.name for i in items] == words, f"the options drop-down reads {[i.name for i in items]}")
    s.key("Down", "Down", "Down", "Return")

    # The language, in the options dialog, driven as a reader drives it.
    dialog = wait_for("the options dialog", lambda: top_window("^Options du Korvi$"))
    inside = descendants(dialog)
    named_inside = [o for o in inside if o.name]
    print(f"     options dialog: {len(inside)} accessible objects, {len(named_inside)} named")
    press(wait_for("the English choice", lambda: named(dialog, r"^English$")))
    press(named(dialog, r"^OK$"))
    wait_for("the board's names in English", lambda: holes[0].name == "Line 1, hole A: red, dot")
    wait_for("line 1's answer in English",
             lambda: re.fullmatch(r"Line 1: \d black, \d white", line.name or ""))
    check(named(board, r"^Validate$"), "the validate button is not named in English")
    check(named(board, r"^Clock: "), "the clock is not named in English")
    check(named(board, r"^Game$"), "the game menu button is not named in English")
    english = descendants(board)
    french = [o.name for o in english if re.search(r"Ligne|trou|Chronomètre|Pioche,", o.name or "")]
    check(not french, f"names still in French: {french[:5]}")
    print(f"     in English: {holes[0].name!r}, {line.name!r}")


if __name__ == "__main__":
    run(main)
