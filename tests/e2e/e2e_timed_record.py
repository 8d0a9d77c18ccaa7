"""A timed game won for real on the compact board, which times every game: the hidden row is
revealed with the keyboard-only "Tricher" button, read from the screen and matched with pool
pegs, dragged onto line 1 (the first drag over the board's background starts the clock) and
validated. The win message is closed, the name entry opens at the clock's next tick, a name is
typed, and the high-score window shows the new record, which the settings file keeps
enciphered. A second start on a large screen reads the record back from that file and shows the
same record."""

import argparse
import contextlib
import os
import shutil
import sys
import tempfile
import time

from korvi_e2e import Failure, Session, check, px
from korvi_shell_support import (COMPACT, NORMAL, Board, PoolWindow, centre, changed_pixels,
                                 choose, crop, difference, focus, inner, read_settings, rect,
                                 require_tools, run_steps, section, settings_path, timed_drag,
                                 visible_windows, wait_window_hidden, window_title)

NAME = "Ada"
EMPTY = "empty"

# The high-score window's record labels (client twips), each box wide enough for what the
# label may grow to: the time and the lines are right-aligned, the name grows to the right.
RECORD_FIELDS = {
    "time": (1100, 1110, 1250, 300),
    "lines": (1600, 1470, 750, 300),
    "name": (1600, 1830, 3500, 300),
}
HIGHSCORE_OK = (1860, 2310, 915, 495)


def record_crops(session, screen):
    wid = session.find_window("^HighScore$", timeout=10)
    x, y, w, h = session.geometry(wid)
    check((w, h) == (px(5325), px(3015)), f"high-score window is {w} x {h}")
    return wid, {field: crop(screen, rect((x, y), box)) for field, box in RECORD_FIELDS.items()}


class RecordGame:
    def __init__(self, binary, seed):
        self.binary = binary
        self.seed = seed
        self.root = tempfile.mkdtemp(prefix="korvi-e2e-record-")
        self.config = os.path.join(self.root, "config")
        self.small = Session(binary, 800, 600, seed=seed, config=self.config, name="record-small")
        self.large = Session(binary, 1280, 1024, config=self.config, name="record-large")
        self.board = self.pool = None
        self.first_run = None
        self.dashes = None
        self.reset_fields = self.record_fields = None
        self.plan = None
        self.after_record = None
        self.entry = None

    def cleanup(self):
        if not os.environ.get("KORVI_E2E_KEEP"):
            shutil.rmtree(self.root, ignore_errors=True)

    # --- first run, 800 x 600 -------------------------------------------------------------
    def first_start(self):
        s = self.small
        s.start_app()
        self.board = Board(s, COMPACT)
        self.pool = PoolWindow(s)
        self.first_run = read_settings(settings_path(s))
        time.sleep(1.5)  # a few ticks: the clock waits for the first drag and shows dashes
        first = crop(s.screenshot("start"), self.board.clock())
        time.sleep(1.2)
        self.dashes = crop(s.screenshot("still-waiting"), self.board.clock())
        check(changed_pixels(first, self.dashes) == 0, "the clock moved before the first drag")

    def view_first_run_record(self):
        s = self.small
        choose(s, self.board, 1, 1)
        time.sleep(0.3)
        wid, self.reset_fields = record_crops(s, s.screenshot("first-record"))
        x, y, _, _ = s.geometry(wid)
        s.click(*centre(rect((x, y), HIGHSCORE_OK)))
        wait_window_hidden(s, wid)

    def reveal_hidden_row(self):
        s, b = self.small, self.board
        covered = crop(s.screenshot("covered"), b.cover())
        # The button lies below the board's visible area: Tab until it has the focus, then Space.
        focus(s, b.wid)
        for _ in range(10):
            s.key("Tab")
            s.key("space")
            time.sleep(0.2)
            if changed_pixels(crop(s.screenshot("cheat"), b.cover()), covered) >= 50:
                return
        raise Failure("Tab and Space never reached the Tricher button: the row stays covered")

    def match_pool(self):
        """Which pool peg gives each hidden colour (EMPTY: the hole stays empty)."""
        s, b = self.small, self.board
        for attempt in range(8):
            screen = s.screenshot("pool")
            empty = crop(screen, inner(b.hole(12, 0), 4))
            pegs = [crop(screen, inner(r, 4)) for r in self.pool.pegs()]
            plan, missing = [], []
            for column in range(5):
                hidden = crop(screen, inner(b.hidden_peg(column), 4))
                if difference(hidden, empty) < 5:
                    plan.append(EMPTY)
                    continue
                found = [i for i, peg in enumerate(pegs) if difference(hidden, peg) < 5]
                plan.append(found[0] if found else None)
                if not found:
                    missing.append(column)
            if not missing:
                check(plan.count(EMPTY) <= 1, "the Normal level hid the empty colour twice")
                self.plan = plan
                print(f"     hidden row from pool pegs {plan} after {attempt} shuffle(s)")
                return
            # A colour the pool lacks: deal the pool again and look again.
            s.click(*centre(self.pool.shuffle_button()))
            time.sleep(0.3)
        raise Failure(f"columns {missing} of the hidden row match neither a pool peg nor an empty hole")

    def drag_row(self):
        s, b = self.small, self.board
        cells = self.pool.pegs()
        first = True
        for column, peg in enumerate(self.plan):
            if peg == EMPTY:
                continue
            via = b.background_point() if first else centre(b.hole(1, column))
            timed_drag(s, centre(cells[peg]), centre(b.hole(1, column)), via)
            first = False
        time.sleep(0.3)
        wrong = self.misplaced(s.screenshot("row-placed"))
        for column in wrong:
            # A drop lost on a busy machine is a test hazard, not the game's: one more try.
            print(f"     column {'ABCDE'[column]} missed its drop; dragging it again")
            peg = cells[self.plan[column]]
            timed_drag(s, centre(peg), centre(b.hole(1, column)), centre(b.hole(1, column)))
        if wrong:
            time.sleep(0.3)
            wrong = self.misplaced(s.screenshot("row-placed-again"))
        check(not wrong, f"line 1, columns {['ABCDE'[c] for c in wrong]} do not show the hidden "
                         f"colours after the drags")
        # The clock counts: its digits left the dashes and go on changing.
        time.sleep(1.1)
        one = crop(s.screenshot("clock-1"), b.clock())
        time.sleep(1.1)
        two = crop(s.screenshot("clock-2"), b.clock())
        check(changed_pixels(one, self.dashes) > 0, "the clock did not start with the first drag")
        check(changed_pixels(one, two) > 0, "the clock is not counting")

    def misplaced(self, screen):
        """Columns of line 1 whose peg is not the hidden peg's colour."""
        b = self.board
        return [c for c in range(5)
                if difference(crop(screen, inner(b.hole(1, c), 4)),
                              crop(screen, inner(b.hidden_peg(c), 4))) >= 5]

    def win(self):
        s, b = self.small, self.board
        s.click(*centre(b.validate()))
        box = s.find_window("^Korvi$", timeout=10)
        time.sleep(2)
        titles = [window_title(s, w) for w in visible_windows(s)]
        check("Bravo !!!" not in titles, "the name entry opened while the win message was still open")
        focus(s, box)
        s.key("Return")
        wait_window_hidden(s, box, timeout=5)
        closed = time.time()
        entry = s.find_window("^Bravo !!!$", timeout=5)
        waited = time.time() - closed
        check(waited < 3, f"the name entry took {waited:.1f} s to open after the win message")
        x, y, w, h = s.geometry(entry)
        check((w, h) == (px(4680), px(1365)), f"name entry window is {w} x {h}")
        check(abs(x - (800 - w) / 2) <= 1 and abs(y - (600 - h) / 2) <= 1,
              f"name entry window at {x}, {y}, not centred on the screen")
        self.entry = entry

    def enter_name(self):
        s = self.small
        focus(s, self.entry)
        s.type_text(NAME)
        s.key("Return")
        wait_window_hidden(s, self.entry, timeout=5)
        time.sleep(0.3)
        _, self.record_fields = record_crops(s, s.screenshot("new-record"))
        for field in RECORD_FIELDS:
            check(changed_pixels(self.record_fields[field], self.reset_fields[field]) >= 5,
                  f"the high-score window's {field} still shows the first-run record")
        check(changed_pixels(crop(s.screenshot("clock-stopped"), self.board.clock()), self.dashes) == 0,
              "the clock did not stop and show dashes after the win")

    def check_stored_record(self):
        s = self.small
        now = read_settings(settings_path(s))
        check([n for n, _ in now] == [n for n, _ in self.first_run],
              f"settings sections changed order: {[n for n, _ in now]}")
        check(section(now, "Options") == section(self.first_run, "Options"),
              "the options changed with the record")
        old, new = section(self.first_run, "HighScore"), section(now, "HighScore")
        check(list(new) == ["Temps", "Nom", "Ligne"], f"record keys are {list(new)}")
        for key in ("Temps", "Nom", "Ligne"):
            check(new[key] != old[key], f"HighScore/{key} still holds its first-run value")
        # The cipher keeps lengths: one line, three letters, a time under 1000 seconds.
        check(len(new["Ligne"]) == 1, f"HighScore/Ligne {new['Ligne']!r} does not encipher one digit")
        check(len(new["Nom"]) == len(NAME) and new["Nom"] != NAME,
              f"HighScore/Nom {new['Nom']!r} is not the enciphered {NAME!r}")
        check(1 <= len(new["Temps"]) <= 3,
              f"HighScore/Temps {new['Temps']!r} is not an enciphered time under 1000 seconds")
        self.after_record = now
        s.stop_app()

    # --- second run, 1280 x 1024 ----------------------------------------------------------
    def second_start(self):
        s = self.large
        s.start_app()
        board = Board(s, NORMAL)
        now = read_settings(settings_path(s))
        for name in ("Options", "HighScore"):
            check(section(now, name) == section(self.after_record, name),
                  f"a new start changed the [{name}] section")
        choose(s, board, 1, 1)
        time.sleep(0.3)
        _, shown = record_crops(s, s.screenshot("stored-record"))
        for field in RECORD_FIELDS:
            check(changed_pixels(shown[field], self.record_fields[field]) == 0,
                  f"the record's {field} read back from the settings file differs from the one entered")
        check(section(read_settings(settings_path(s)), "HighScore") == section(self.after_record, "HighScore"),
              "viewing the high score changed the stored record")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--seed", type=int, default=7, help="KORVI_SEED of the timed game")
    args = parser.parse_args()
    require_tools()

    game = RecordGame(args.binary, args.seed)
    try:
        with contextlib.ExitStack() as stack:
            stack.enter_context(game.small)
            stack.enter_context(game.large)
            return run_steps([
                ("first start on 800 x 600: compact board, clock waiting", game.first_start),
                ("the high-score window shows the first-run record", game.view_first_run_record),
                ("Tab to the hidden Tricher button, Space reveals the row", game.reveal_hidden_row),
                ("the hidden colours found among the pool pegs", game.match_pool),
                ("row dragged onto line 1, the clock runs from the first drag", game.drag_row),
                ("validated: win message, then the name entry at the next tick", game.win),
                ("name typed: the high-score window shows the new record", game.enter_name),
                ("the settings file keeps the record enciphered", game.check_stored_record),
                ("restart on 1280 x 1024: the stored record is shown again", game.second_start),
            ])
    finally:
        game.cleanup()


if __name__ == "__main__":
    sys.exit(main())
