"""The compact board on a small screen, played with real mouse and keyboard events: the pool
window at the right edge of the screen, five pegs dragged from it onto line 1 and validated,
the hidden row shown by the keyboard-only "Tricher" button without ending the game, then copied
onto line 2 and validated for a win."""

import os
import time

from korvi_e2e import (BAND_RGB, COLOUR_NAMES, Failure, Layout, Session, block, check,
                       close, key_peg, peg_colour, run)

SEED = int(os.environ.get("KORVI_E2E_SEED", "4"))
WIDTH, HEIGHT = 800, 600
BOARD_TITLE = "^KORVI Programm"
POOL_TITLE = "^Pioche$"
MARGIN = 100 / 15  # the pool window's margin to the screen edge and its gap to the board


def names(colours):
    return ", ".join(COLOUR_NAMES.get(c, "nothing") for c in colours)


def band_at(screen, layout, origin, line):
    r = layout.band(line).on_screen(origin)
    spots = [(r.left + 1, r.top + 1), (r.left + r.width - 2, r.top + 1),
             (r.left + 1, r.top + r.height - 2), (r.left + r.width - 2, r.top + r.height - 2)]
    return all(close(screen.pixel(x, y), BAND_RGB, 8) for x, y in spots)


def band_gone(screen, layout, origin, line):
    """No band colour left just above and below `line`'s holes. On this board the bands of
    neighbouring lines overlap by a few pixels, so only the strips that belong to `line` alone
    are looked at: the one below its holes, and the one above them when `line` is the top."""
    r = layout.band(line).on_screen(origin)
    hole = layout.hole(line, 0).on_screen(origin)
    rows = [y for y in range(hole.top + hole.height + 1, r.top + r.height - 1)]
    for y in rows:
        for x in range(r.left + 1, r.left + r.width - 1, 4):
            if close(screen.pixel(x, y), BAND_RGB, 8):
                return False
    return bool(rows)


def wait_gone(session, wid, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if session.window_gone(wid):
            return
        time.sleep(0.2)
    raise Failure("the win message did not close")


def main(binary):
    layout = Layout(compact=True)
    with Session(binary, WIDTH, HEIGHT, seed=SEED, name="compact") as s:
        s.start_app()
        board_wid = s.find_window(BOARD_TITLE)
        pool_wid = s.find_window(POOL_TITLE)
        bx, by, bw, bh = s.geometry(board_wid)
        px_, py, pw, ph = s.geometry(pool_wid)

        # --- the two windows -------------------------------------------------------------
        check((bw, bh) == (354, 458), f"compact board is {bw}x{bh}, expected 354x458")
        check((pw, ph) == (183, 299), f"pool window is {pw}x{ph}, expected 183x299")
        right_margin = WIDTH - (px_ + pw)
        check(abs(right_margin - MARGIN) <= 1.5,
              f"pool window ends {right_margin} px from the screen's right edge, expected ~7")
        gap = px_ - (bx + bw)
        check(abs(gap - MARGIN) <= 1.5, f"board ends {gap} px left of the pool window, expected ~7")
        check(by <= 2, f"compact board top is {by}, expected at the top of the screen")
        centre_gap = abs((py + ph / 2) - (by + bh / 2))
        check(centre_gap <= 1.5, f"pool window is not centred on the board's height ({centre_gap} px)")
        board, poolwin = (bx, by), (px_, py)
        pool = layout.pool()
        check(len(pool) == 64, "the pool window should hold 64 pegs")
        hidden_rects = [layout.hidden(c) for c in range(5)]

        def pool_colours(sc):
            return [peg_colour(sc, r, poolwin) for r in pool]

        start = s.wait_screen(
            lambda sc: all(c not in (None, 1) for c in pool_colours(sc))
            and all(peg_colour(sc, layout.hole(1, c), board) == 1 for c in range(5)),
            label="start", message="the pool window never showed a dealt pool")
        check(all(peg_colour(start, r, board) is None for r in hidden_rects),
              "the hidden row shows before anything was done")
        colours = pool_colours(start)
        pool_blocks = [block(start, r, poolwin) for r in pool]
        markers_before = [block(start, layout.which_line(line), board) for line in (1, 2)]
        check(markers_before[0] != markers_before[1],
              "the line markers of lines 1 and 2 look alike at the start")

        # --- line 1: five pegs of different colours from the pool window -----------------
        picks = []
        for i, colour in enumerate(colours):
            if colour != 1 and colour not in [colours[p] for p in picks]:
                picks.append(i)
        check(len(picks) >= 5, f"the pool shows only {len(picks)} colours")
        picks = picks[:5]
        guess = [colours[i] for i in picks]
        for column, i in enumerate(picks):
            s.drag(*pool[i].on_screen(poolwin).centre(),
                   *layout.hole(1, column).on_screen(board).centre())

        def line_shows(sc, line, blocks):
            return all(block(sc, layout.hole(line, c), board) == blocks[c] for c in range(5))

        guess_blocks = [pool_blocks[i] for i in picks]
        try:
            s.wait_screen(lambda sc: line_shows(sc, 1, guess_blocks), label="filled")
        except Failure:
            sc = s.screenshot("filled")
            shown = [peg_colour(sc, layout.hole(1, c), board) for c in range(5)]
            raise Failure(f"line 1 shows {names(shown)} after dragging {names(guess)}")

        s.press_release(*layout.validate().on_screen(board).centre())
        try:
            validated = s.wait_screen(
                lambda sc: band_at(sc, layout, board, 2) and band_gone(sc, layout, board, 1),
                label="validated")
        except Failure:
            raise Failure("the current-line band did not move from line 1 to line 2")
        check(line_shows(validated, 1, guess_blocks), "line 1 lost its pegs when validated")
        keys = [key_peg(validated, layout.key(1, slot), board) for slot in range(5)]
        blacks, whites = keys.count("black"), keys.count("white")
        check(blacks < 5, "the first guess won; pick another seed for this test")
        check(keys == ["black"] * blacks + ["white"] * whites + ["blank"] * (5 - blacks - whites),
              f"line 1 key pegs are not blacks, then whites, then blanks: {keys}")
        markers = [block(validated, layout.which_line(line), board) for line in (1, 2)]
        check(markers == markers_before[::-1],
              "the line marker did not move from line 1 to line 2")
        changed = sum(1 for r, b in zip(pool, pool_blocks) if block(validated, r, poolwin) != b)
        check(changed >= len(pool) // 3,
              f"the pool was not dealt again after validation ({changed} of {len(pool)} changed)")

        # --- "Tricher": only the keyboard reaches it -------------------------------------
        def hidden_shown(sc):
            return all(peg_colour(sc, r, board) is not None for r in hidden_rects)

        check(not hidden_shown(validated), "the hidden row shows before cheating")
        s.focus(board_wid)
        cheated = None
        # The hidden button is the board's only control that takes the keyboard focus, so a
        # Tab or two bring it there whatever had the focus; Space then presses it.
        for tabs in range(1, 7):
            s.key("Tab")
            s.key("space")
            sc = s.screenshot("cheat")
            if hidden_shown(sc):
                cheated = sc
                break
        check(cheated is not None, "Tab and Space never showed the hidden row")
        hidden = [peg_colour(cheated, r, board) for r in hidden_rects]
        check(band_at(cheated, layout, board, 2), "cheating moved the current-line band")
        check(all(key_peg(cheated, layout.key(2, slot), board) == "blank" for slot in range(5)),
              "cheating laid key pegs on line 2")

        # --- line 2: the hidden row, copied from the pool --------------------------------
        sources = {}
        current = cheated
        for _ in range(10):
            now = pool_colours(current)
            sources = {c: now.index(c) for c in set(hidden) if c != 1 and c in now}
            if all(c == 1 or c in sources for c in hidden):
                break
            # A colour is missing from the pool: deal it again.
            before = [block(current, r, poolwin) for r in pool]
            s.press_release(*layout.shuffle().on_screen(poolwin).centre())
            current = s.wait_screen(
                lambda sc: sum(block(sc, r, poolwin) != b for r, b in zip(pool, before)) >= 16
                and all(c not in (None, 1) for c in pool_colours(sc)),
                label="shuffled", message="the shuffle button did not deal the pool again")
        check(all(c == 1 or c in sources for c in hidden),
              f"the pool never offered all of {names(hidden)}")
        source_blocks = {c: block(current, pool[i], poolwin) for c, i in sources.items()}
        for column, colour in enumerate(hidden):
            if colour != 1:  # the empty colour: line 2's hole is empty already
                s.drag(*pool[sources[colour]].on_screen(poolwin).centre(),
                       *layout.hole(2, column).on_screen(board).centre())
        want = [source_blocks[c] if c != 1 else None for c in hidden]

        def line2_ready(sc):
            return all(peg_colour(sc, layout.hole(2, c), board) == 1 if want[c] is None
                       else block(sc, layout.hole(2, c), board) == want[c] for c in range(5))

        try:
            s.wait_screen(line2_ready, label="line2")
        except Failure:
            sc = s.screenshot("line2")
            shown = [peg_colour(sc, layout.hole(2, c), board) for c in range(5)]
            raise Failure(f"line 2 shows {names(shown)} after copying {names(hidden)}")

        # The game still runs after cheating: validation is possible, and wins.
        s.press_release(*layout.validate().on_screen(board).centre())
        box = s.find_window("^Korvi$", timeout=10)
        s.focus(box)
        s.key("Return")
        wait_gone(s, box)
        try:
            won = s.wait_screen(
                lambda sc: [key_peg(sc, layout.key(2, k), board) for k in range(5)] == ["black"] * 5,
                label="won")
        except Failure:
            sc = s.screenshot("won")
            keys2 = [key_peg(sc, layout.key(2, k), board) for k in range(5)]
            raise Failure(f"line 2 key pegs after the win: {keys2}, expected five black")
        check(hidden_shown(won), "the hidden row is hidden again after the win")
        check([peg_colour(won, r, board) for r in hidden_rects] == hidden,
              "the hidden row changed during the game")
        print(f"line 1: {names(guess)} ({blacks} black, {whites} white); "
              f"hidden row: {names(hidden)} (shown after {tabs} Tab); won on line 2")


if __name__ == "__main__":
    run(main)
