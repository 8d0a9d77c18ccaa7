"""A timed game won on the normal board with the hint alone: on every line the key H is pressed
three times (the third hint puts a best line on the board), then the line is validated with a
real click. The hint window shows beside the board and closes at each validation; the win makes
no record, so no name entry opens. Then the key R opens the game's review, which shows one row
per line played, with the very pegs of each line."""

import os
import time

from korvi_e2e import COLOUR_NAMES, Failure, Layout, Rect, Session, check, peg_colour, run
from korvi_shell_support import focus, visible_titles, wait_window_hidden

SEED = int(os.environ.get("KORVI_E2E_SEED", "7"))
BOARD_TITLE = "^KORVI Programm"
HINT_TITLE = "^Indice$"
REVIEW_TITLE = "^Revue de la partie$"

# The review's table, in pixels from the review window's corner: 10 of margin, a 50-pixel
# header, rows of 26; a line's pegs from 47 across, 24 apart, 2 below the row's top.
REVIEW_TOP, REVIEW_HEADER, REVIEW_ROW = 10, 50, 26
REVIEW_PEGS_LEFT, REVIEW_PEG_STEP = 10 + 44 + 3, 24


def line_colours(screen, layout, origin, line):
    return [peg_colour(screen, layout.hole(line, c), origin) for c in range(5)]


def names(colours):
    return ", ".join(COLOUR_NAMES.get(c, "nothing") for c in colours)


def visible(session, title):
    return session.xdo("search", "--onlyvisible", "--name", title, check_rc=False).split()


def review_peg(line, column):
    return Rect(REVIEW_PEGS_LEFT + REVIEW_PEG_STEP * column,
                REVIEW_TOP + REVIEW_HEADER + REVIEW_ROW * (line - 1) + 2, 22, 22)


def main(binary):
    layout = Layout(compact=False)
    with Session(binary, 1280, 1024, seed=SEED, name="hint") as s:
        s.start_app()
        board = s.find_window(BOARD_TITLE)
        origin = s.origin(board)
        s.wait_screen(lambda sc: all(c == 1 for c in line_colours(sc, layout, origin, 1)),
                      label="start", message="the board never showed an empty line 1")

        played = []
        won = False
        for line in range(1, 13):
            focus(s, board)
            for press in range(3):
                s.key("h")
                if press == 0:
                    hint = s.find_window(HINT_TITLE, timeout=10)
                    hx, hy, hw, _ = s.geometry(hint)
                    bx, by, bw, _ = s.geometry(board)
                    check(hx >= bx + bw and abs(hy - by) <= 2,
                          f"the hint window is at {hx},{hy}, not beside the board ({bx},{by}, {bw} wide)")
            # The third hint fills the line (at most one empty hole at this level).
            try:
                filled = s.wait_screen(
                    lambda sc: sum(1 for c in line_colours(sc, layout, origin, line)
                                   if c not in (None, 1)) >= 4,
                    label=f"hinted-{line}")
            except Failure:
                raise Failure(f"three hints did not fill line {line}")
            time.sleep(0.3)
            filled = s.screenshot(f"line-{line}")
            colours = line_colours(filled, layout, origin, line)
            check(None not in colours, f"line {line} shows a box without a peg: {colours}")
            played.append(colours)

            s.press_release(*layout.validate().on_screen(origin).centre())
            wait_window_hidden(s, hint, timeout=5)
            time.sleep(0.3)
            if visible(s, "^Korvi$"):
                box = s.find_window("^Korvi$")
                focus(s, box)
                s.key("Return")
                wait_window_hidden(s, box, timeout=5)
                won = True
                break
        check(won, f"the hints did not win the game in {len(played)} lines")
        print(f"won in {len(played)} lines: " + "; ".join(names(c) for c in played))

        # A game won with hints reaches no record check: the clock's end tick comes and goes.
        time.sleep(2.5)
        check("Bravo !!!" not in visible_titles(s), "the name entry opened after a game won with hints")

        focus(s, board)
        s.key("r")
        review = s.find_window(REVIEW_TITLE, timeout=10)
        time.sleep(0.5)
        rorigin = s.origin(review)
        screen = s.screenshot("review")
        for line, colours in enumerate(played, start=1):
            shown = [peg_colour(screen, review_peg(line, c), rorigin) for c in range(5)]
            check(shown == colours,
                  f"review row {line} shows {names(shown)}, the board's line {line} {names(colours)}")
        if len(played) < 12:
            after = [peg_colour(screen, review_peg(len(played) + 1, c), rorigin) for c in range(5)]
            check(after == [None] * 5, f"the review shows a row {len(played) + 1}: {names(after)}")


if __name__ == "__main__":
    run(main)
