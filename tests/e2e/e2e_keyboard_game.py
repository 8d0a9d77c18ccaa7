"""Korvi played with the keyboard alone (xdotool key, no pointer at all) on both boards.

Normal board, first run: F10 and Alt with a letter open the drop-downs, Left and Right move
between them, Escape closes them; the game is given up from the game drop-down by keys, which
shows the hidden row; F1 opens the help, Ctrl+H the high-score window and Ctrl+Q quits through
the farewell. Second run with the same KORVI_SEED, so the same hidden row: the row is typed as
digits into line 1 (the first key starts the clock), Return validates and wins, the win message
is closed, and the name entry and the high-score window follow.

Compact board: Tab reaches the hidden "Tricher" button and Space reveals the row, Tab comes back
to the board, and the row is typed, validated and won the same way."""

import sys
import time

from korvi_e2e import Session, check, peg_colour
from korvi_shell_support import (COMPACT, MENU_SIZES, NORMAL, Board, changed_pixels, crop, focus,
                                 px, require_tools, run_steps, visible_windows, wait_window_hidden)

SEED = 23
NAME = "Kim"


def open_menus(session):
    """Which drop-downs are open, by their window sizes (0 game, 1 options, 2 help)."""
    sizes = [(px(w), px(h)) for w, h in MENU_SIZES]
    shown = set()
    for wid in visible_windows(session):
        geo = session.geometry(wid)[2:]
        if geo in sizes:
            shown.add(sizes.index(geo))
    return shown


def expect_menus(session, expected, what):
    session.wait_until(lambda: open_menus(session) == expected, 5,
                       f"{what}: drop-downs {sorted(open_menus(session))} open, not {sorted(expected)}")


class KeyboardGames:
    def __init__(self, binary):
        self.binary = binary
        self.normal = Session(binary, 1280, 1024, seed=SEED, name="keys-normal")
        self.hidden = None

    # --- normal board, first run --------------------------------------------------------------
    def drop_downs(self):
        s = self.normal
        s.start_app()
        self.board = Board(s, NORMAL)
        focus(s, self.board.wid)
        s.key("F10")
        expect_menus(s, {0}, "F10")
        s.key("Right")
        expect_menus(s, {1}, "Right from the game drop-down")
        s.key("Right")
        expect_menus(s, {2}, "Right from the options drop-down")
        s.key("Right")
        expect_menus(s, {0}, "Right from the help drop-down")
        s.key("Left")
        expect_menus(s, {2}, "Left from the game drop-down")
        s.key("Escape")
        expect_menus(s, set(), "Escape")
        s.key("alt+o")
        expect_menus(s, {1}, "Alt+O")
        s.key("alt+a")
        expect_menus(s, {2}, "Alt+A from the open options drop-down")
        s.key("Escape")
        expect_menus(s, set(), "Escape")

    def give_up(self):
        s, b = self.normal, self.board
        covered = crop(s.screenshot("covered"), b.cover())
        # The game drop-down opens on its first enabled item: while a game runs, that is Give up.
        s.key("alt+j")
        expect_menus(s, {0}, "Alt+J")
        s.key("Return")
        expect_menus(s, set(), "Return on Give up")
        screen = s.wait_screen(lambda sc: changed_pixels(crop(sc, b.cover()), covered) >= 50,
                               label="given-up", message="giving up by keys did not show the hidden row")
        self.hidden = [peg_colour(screen, NORMAL.hidden(c), b.origin) for c in range(5)]
        check(all(self.hidden), f"the hidden row could not be read: {self.hidden}")
        print(f"     hidden row {self.hidden}")

    def help_high_score_quit(self):
        s = self.normal
        focus(s, self.board.wid)
        s.key("F1")
        s.find_window("^Aide du Korvi", timeout=10)
        focus(s, self.board.wid)
        s.key("ctrl+h")
        s.find_window("^HighScore$", timeout=10)
        focus(s, self.board.wid)
        s.key("ctrl+q")
        s.wait_until(lambda: s.app.poll() is not None, 15, "Ctrl+Q did not end the program")

    # --- a game won with keys ---------------------------------------------------------------------
    def win_with_keys(self, s, layout, board, hidden, reveal=None):
        dashes = crop(s.screenshot("waiting"), board.clock())
        time.sleep(1.2)
        check(changed_pixels(crop(s.screenshot("still-waiting"), board.clock()), dashes) == 0,
              "the clock moved before the first key")
        s.key(*[str(colour) for colour in hidden])
        time.sleep(0.3)
        screen = s.screenshot("typed")
        typed = [peg_colour(screen, layout.hole(1, c), board.origin) for c in range(5)]
        check(typed == hidden, f"line 1 shows {typed} after typing {hidden}")
        time.sleep(1.2)
        check(changed_pixels(crop(s.screenshot("counting"), board.clock()), dashes) > 0,
              "the first key did not start the clock")
        s.key("Return")
        box = s.find_window("^Korvi$", timeout=10)
        focus(s, box)
        s.key("Return")
        wait_window_hidden(s, box, timeout=5)
        entry = s.find_window("^Bravo !!!$", timeout=10)
        focus(s, entry)
        s.type_text(NAME)
        s.key("Return")
        wait_window_hidden(s, entry, timeout=5)
        s.find_window("^HighScore$", timeout=10)

    def normal_win(self):
        s = Session(self.binary, 1280, 1024, seed=SEED, config=self.normal.config, name="keys-normal-win")
        with s:
            s.start_app()
            board = Board(s, NORMAL)
            focus(s, board.wid)
            self.win_with_keys(s, NORMAL, board, self.hidden)

    def compact_win(self):
        with Session(self.binary, 800, 600, seed=SEED + 1, name="keys-compact") as s:
            s.start_app()
            board = Board(s, COMPACT)
            focus(s, board.wid)
            covered = crop(s.screenshot("covered"), board.cover())
            s.key("Tab", "space")
            screen = s.wait_screen(lambda sc: changed_pixels(crop(sc, board.cover()), covered) >= 50,
                                   label="revealed", message="Tab and Space did not reveal the row")
            hidden = [peg_colour(screen, COMPACT.hidden(c), board.origin) for c in range(5)]
            check(all(hidden), f"the hidden row could not be read: {hidden}")
            print(f"     hidden row {hidden}")
            s.key("Tab")  # back to the board
            self.win_with_keys(s, COMPACT, board, hidden)


def main():
    import argparse
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    args = parser.parse_args()
    require_tools()
    games = KeyboardGames(args.binary)
    with games.normal:
        return run_steps([
            ("normal board: F10, Alt+letter, Left, Right and Escape drive the drop-downs", games.drop_downs),
            ("Alt+J and Return give the game up: the hidden row shows", games.give_up),
            ("F1 help, Ctrl+H high score, Ctrl+Q quits", games.help_high_score_quit),
            ("same seed: the row typed, validated and won with keys, name entry, high score",
             games.normal_win),
            ("compact board: Tab and Space reveal, keys win, name entry, high score", games.compact_win),
        ])


if __name__ == "__main__":
    sys.exit(main())
