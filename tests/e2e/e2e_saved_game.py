"""A game saved on quit and resumed at the next start, on the normal board with real mouse
events. A first look with the same KORVI_SEED gives up at once to read the hidden row the seeded
game will have. Then the game: two lines played (the first drag over the board's background
starts the clock), a few seconds counted, Quit through the game menu; the program ends and
leaves saved-game.json and no history. Started again with the same settings and data folders,
Korvi asks to resume; Enter answers Yes, and the board shows the same two lines, key pegs and
clock count, the clock waiting on that count until the first move and counting on from it. The
third line wins, and the statistics window, empty before, now shows the won game."""

import argparse
import contextlib
import json
import os
import shutil
import sys
import tempfile
import time

from korvi_e2e import BAND_RGB, Failure, Session, block, check, close, peg_colour, px
from korvi_shell_support import (NORMAL, Board, centre, choose, focus, rect, require_tools, run_steps,
                                 timed_drag, wait_window_hidden)

SEED = int(os.environ.get("KORVI_E2E_SEED", "5"))
EMPTY = 1
BAR_RGB = (46, 110, 200)  # the statistics chart's bars
STATS_TITLE = "^Statistiques$"
HIGHSCORE_OK = (1860, 2310, 915, 495)  # the high-score window's OK button (client twips)

# Where each of the seven segments of a clock digit (13 x 23 pixels) is sampled: top, upper
# right, lower right, bottom, lower left, upper left, middle.
SEGMENT_SPOTS = ((6, 2), (10, 7), (10, 16), (6, 20), (2, 16), (2, 7), (6, 11))
SEGMENT_DIGITS = {0b0111111: "0", 0b0000110: "1", 0b1011011: "2", 0b1001111: "3",
                  0b1100110: "4", 0b1101101: "5", 0b1111101: "6", 0b0000111: "7",
                  0b1111111: "8", 0b1101111: "9", 0b1000000: "-"}


def clock_text(screen, origin):
    """The three clock digits as the screen shows them ("042", "---"), '?' for an unreadable one."""
    text = ""
    for left in NORMAL.clock_left:
        x0, y0 = origin[0] + px(left), origin[1] + px(NORMAL.clock_top)
        bits = 0
        for s, (dx, dy) in enumerate(SEGMENT_SPOTS):
            if screen.pixel(x0 + dx, y0 + dy)[0] > 160:
                bits |= 1 << s
        text += SEGMENT_DIGITS.get(bits, "?")
    return text


def band_on(screen, origin, line):
    r = NORMAL.band(line).on_screen(origin)
    return all(close(screen.pixel(x, y), BAND_RGB, 8)
               for x, y in ((r.left + 1, r.top + 1), (r.left + r.width - 2, r.top + r.height - 2)))


def bar_pixels(screen, geometry):
    x, y, w, h = geometry
    return sum(1 for p in screen.block(x, y, w, h) if close(p, BAR_RGB, 6))


class SavedGameRun:
    def __init__(self, binary):
        self.root = tempfile.mkdtemp(prefix="korvi-e2e-saved-")
        config = os.path.join(self.root, "config")
        self.data = os.path.join(self.root, "data", "korvi")  # the harness's XDG_DATA_HOME
        self.peek = Session(binary, 1280, 1024, seed=SEED, name="saved-peek")
        self.first = Session(binary, 1280, 1024, seed=SEED, config=config, name="saved-first")
        self.second = Session(binary, 1280, 1024, config=config, name="saved-second")
        self.hidden = None
        self.board = None
        self.played = None
        self.count = None
        self.stats_before = None

    def cleanup(self):
        if not os.environ.get("KORVI_E2E_KEEP"):
            shutil.rmtree(self.root, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.data, name)

    # --- helpers ------------------------------------------------------------------------------
    def dealt(self, s, board):
        return s.wait_screen(
            lambda sc: all(peg_colour(sc, r, board.origin) not in (None, EMPTY) for r in NORMAL.pool()),
            label="dealt", message="the pool never showed its pegs")

    def play_line(self, s, board, line, colours):
        """Drags pool pegs of `colours` onto `line` (EMPTY leaves a hole empty); the first drag
        passes over the board's background. Shuffles when the pool lacks a colour."""
        cells = NORMAL.pool()
        for _ in range(12):
            screen = self.dealt(s, board)
            pool = [peg_colour(screen, r, board.origin) for r in cells]
            if all(c == EMPTY or c in pool for c in colours):
                break
            s.click(*NORMAL.shuffle().on_screen(board.origin).centre())
            time.sleep(0.3)
        else:
            raise Failure(f"the pool never held the colours {colours}")
        first = True
        for column, colour in enumerate(colours):
            if colour == EMPTY:
                continue
            source = cells[pool.index(colour)].on_screen(board.origin).centre()
            target = NORMAL.hole(line, column).on_screen(board.origin).centre()
            via = board.background_point() if first else target
            timed_drag(s, source, target, via)
            first = False

        def shown(sc):
            return [peg_colour(sc, NORMAL.hole(line, c), board.origin) for c in range(5)]

        try:
            s.wait_screen(lambda sc: shown(sc) == list(colours), timeout=3, label=f"line-{line}")
        except Failure:
            # A drop lost on a busy machine is a hazard of the test, not of the game: once more.
            missed = [c for c, colour in enumerate(shown(s.screenshot("missed"))) if colour != colours[c]]
            print(f"     line {line}, columns {missed} missed their drop; dragging them again")
            for column in missed:
                source = cells[pool.index(colours[column])].on_screen(board.origin).centre()
                target = NORMAL.hole(line, column).on_screen(board.origin).centre()
                timed_drag(s, source, target, target)
            s.wait_screen(lambda sc: shown(sc) == list(colours), label=f"line-{line}",
                          message=f"line {line} does not show {colours}")

    def validate(self, s, board):
        s.press_release(*NORMAL.validate().on_screen(board.origin).centre())

    def guess_for(self, s, board):
        """Five different colours of the pool that are not the hidden row."""
        screen = self.dealt(s, board)
        guess = []
        for r in NORMAL.pool():
            c = peg_colour(screen, r, board.origin)
            if c not in guess:
                guess.append(c)
        check(len(guess) >= 5, f"the pool shows only {len(guess)} colours")
        guess = guess[:5]
        if guess == self.hidden:
            guess = guess[1:] + guess[:1]
        return guess

    def seen_lines(self, screen):
        """The pictures of lines 1 and 2: holes and key holes."""
        o = self.board.origin
        return ([block(screen, NORMAL.hole(l, c), o) for l in (1, 2) for c in range(5)],
                [block(screen, NORMAL.key(l, k), o) for l in (1, 2) for k in range(5)])

    def open_statistics(self, s):
        choose(s, self.board, 1, 4)
        wid = s.find_window(STATS_TITLE, timeout=10)
        time.sleep(0.5)
        geometry = s.geometry(wid)
        return wid, geometry, s.screenshot("statistics")

    def close_statistics(self, s, wid):
        focus(s, wid)
        s.key("Escape")
        wait_window_hidden(s, wid)

    # --- steps -----------------------------------------------------------------------------------
    def peek_hidden_row(self):
        s = self.peek
        s.start_app()
        board = Board(s, NORMAL)
        self.dealt(s, board)
        choose(s, board, 0, 1)  # give up: the hidden row shows
        rects = [NORMAL.hidden(c) for c in range(5)]
        screen = s.wait_screen(lambda sc: all(peg_colour(sc, r, board.origin) is not None for r in rects),
                               label="revealed", message="giving up did not show the hidden row")
        self.hidden = [peg_colour(screen, r, board.origin) for r in rects]
        s.stop_app()
        print(f"     hidden row of seed {SEED}: {self.hidden}")

    def play_two_lines_and_quit(self):
        s = self.first
        s.start_app()
        self.board = board = Board(s, NORMAL)
        for line in (1, 2):
            self.play_line(s, board, line, self.guess_for(s, board))
            self.validate(s, board)
            s.wait_screen(lambda sc: band_on(sc, board.origin, line + 1), label=f"validated-{line}",
                          message=f"validating line {line} did not move the band")
        time.sleep(2.5)
        screen = s.screenshot("before-quit")
        self.played = self.seen_lines(screen)
        check(clock_text(screen, board.origin).isdigit(), "the clock is not counting before the quit")
        choose(s, board, 0, 2)
        try:
            s.app.wait(30)
        except Exception:
            raise Failure("Korvi did not end after Quit")
        check(s.app.returncode == 0, f"Korvi ended with status {s.app.returncode}")

        check(os.path.exists(self.path("saved-game.json")), "quitting mid-game saved nothing")
        with open(self.path("saved-game.json"), encoding="utf-8") as f:
            saved = json.load(f)
        check(saved["line"] == 3 and saved["clock"]["started"], f"saved game: line {saved['line']}, "
              f"clock {saved['clock']}")
        self.count = saved["clock"]["count"]
        check(self.count >= 2, f"the saved clock counted only {self.count} s")
        check(not os.path.exists(self.path("history.jsonl")), "the saved game went into the history too")

    def resume(self):
        s = self.second
        s.start_app()
        self.board = board = Board(s, NORMAL)
        box = s.find_window("^Korvi$", timeout=15)
        focus(s, box)
        s.key("Return")  # Yes is the default
        wait_window_hidden(s, box)
        shown = f"{self.count % 1000:03d}"
        screen = s.wait_screen(lambda sc: self.seen_lines(sc) == self.played, label="resumed",
                               message="the resumed board does not show the two lines and key pegs played")
        check(clock_text(screen, board.origin) == shown,
              f"the resumed clock shows {clock_text(screen, board.origin)}, not the saved {shown}")
        check(band_on(screen, board.origin, 3), "the band is not on line 3 after resuming")
        time.sleep(2.2)
        check(clock_text(s.screenshot("waiting"), board.origin) == shown,
              "the resumed clock moved before the first move")
        check(not os.path.exists(self.path("saved-game.json")), "the saved game is still there")

    def statistics_empty(self):
        s = self.second
        wid, geometry, screen = self.open_statistics(s)
        check(bar_pixels(screen, geometry) == 0, "the statistics chart shows a win before any")
        self.stats_before = (geometry, screen.block(*geometry))
        self.close_statistics(s, wid)

    def win(self):
        s, board = self.second, self.board
        self.play_line(s, board, 3, self.hidden)
        time.sleep(1.3)
        counted = clock_text(s.screenshot("counting"), board.origin)
        check(counted.isdigit() and int(counted) > self.count % 1000,
              f"after the first move the clock shows {counted}, not on from {self.count}")
        self.validate(s, board)
        message = s.find_window("^Korvi$", timeout=10)
        focus(s, message)
        s.key("Return")
        wait_window_hidden(s, message)
        # A first timed win is a record: the name entry opens at the clock's next tick.
        entry = s.find_window("^Bravo !!!$", timeout=5)
        focus(s, entry)
        s.type_text("Ada")
        s.key("Return")
        wait_window_hidden(s, entry)
        high = s.find_window("^HighScore$", timeout=5)
        x, y, _, _ = s.geometry(high)
        s.click(*centre(rect((x, y), HIGHSCORE_OK)))
        wait_window_hidden(s, high)

    def statistics_count_the_win(self):
        s = self.second
        wid, geometry, screen = self.open_statistics(s)
        check(bar_pixels(screen, geometry) > 20, "the statistics chart shows no won game")
        before_geometry, before = self.stats_before
        if geometry == before_geometry:
            changed = sum(1 for a, b in zip(before, screen.block(*geometry)) if not close(a, b, 40))
            check(changed > 100, "the statistics figures did not change with the win")
        self.close_statistics(s, wid)

        with open(self.path("history.jsonl"), encoding="utf-8") as f:
            games = [json.loads(line) for line in f if line.strip()]
        check(len(games) == 1, f"the history holds {len(games)} games")
        game = games[0]
        check(game["result"] == "won" and game["linesUsed"] == 3 and game["timed"],
              f"history line: {game}")
        check(game["hidden"] == "".join(map(str, self.hidden)), f"history hidden row {game['hidden']}")
        check(game["seconds"] > self.count, f"the won game's {game['seconds']} s did not count on from {self.count}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    args = parser.parse_args()
    require_tools()
    run = SavedGameRun(args.binary)
    try:
        with contextlib.ExitStack() as stack:
            for session in (run.peek, run.first, run.second):
                stack.enter_context(session)
            return run_steps([
                ("a first look with the same seed reads the hidden row", run.peek_hidden_row),
                ("two lines played, Quit saves the game and Korvi ends", run.play_two_lines_and_quit),
                ("restart, Yes: the same lines, key pegs and clock count", run.resume),
                ("the statistics window shows no game yet", run.statistics_empty),
                ("the third line wins; the clock counted on", run.win),
                ("the statistics window and the history count the win", run.statistics_count_the_win),
            ])
    finally:
        run.cleanup()


if __name__ == "__main__":
    sys.exit(main())
