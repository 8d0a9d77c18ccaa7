"""The normal board on a large screen, played with real mouse events: five pool pegs of
different colours dragged onto line 1, the line validated, then the game abandoned through the
game menu so that the hidden row shows and the key pegs can be checked against it."""

import os
import time

from korvi_e2e import (BAND_RGB, COLOUR_NAMES, Failure, Layout, Session, block, check,
                       close, key_peg, menu_item, peg_colour, run, score)

SEED = int(os.environ.get("KORVI_E2E_SEED", "2"))
BOARD_TITLE = "^KORVI Programm"  # "KORVI Programmé par ..." in French


def names(colours):
    return ", ".join(COLOUR_NAMES.get(c, "nothing") for c in colours)


def band_at(screen, layout, origin, line):
    """True when the current-line band shows all around `line`'s holes: its four corners and
    the strips above and below the holes."""
    r = layout.band(line).on_screen(origin)
    spots = [(r.left + 1, r.top + 1), (r.left + r.width - 2, r.top + 1),
             (r.left + 1, r.top + r.height - 2), (r.left + r.width - 2, r.top + r.height - 2),
             (r.left + r.width // 2, r.top + 2), (r.left + r.width // 2, r.top + r.height - 3)]
    return all(close(screen.pixel(x, y), BAND_RGB, 8) for x, y in spots)


def band_gone(screen, layout, origin, line):
    """True when no band colour is left in the strips just above and below `line`'s holes
    (the bands of neighbouring lines overlap by a pixel, so the outermost rows are skipped)."""
    r = layout.band(line).on_screen(origin)
    for y in (r.top + 2, r.top + r.height - 3):
        for x in range(r.left + 1, r.left + r.width - 1, 4):
            if close(screen.pixel(x, y), BAND_RGB, 8):
                return False
    return True


def find_window_of_size(session, width, height, timeout=5):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for wid in session.xdo("search", "--onlyvisible", "--name", "", check_rc=False).split():
            x, y, w, h = session.geometry(int(wid))
            if (w, h) == (width, height):
                return int(wid), (x, y)
        time.sleep(0.2)
    raise Failure(f"no {width}x{height} window appeared")


def main(binary):
    layout = Layout(compact=False)
    with Session(binary, 1280, 1024, seed=SEED, name="normal") as s:
        s.start_app()
        board = s.find_window(BOARD_TITLE)
        x, y, w, h = s.geometry(board)
        check((w, h) == (350, 674), f"normal board is {w}x{h}, expected 350x674")
        check((x, y) == ((1280 - w) // 2, (1024 - h) // 2),
              f"normal board at {x},{y}, expected centred on the screen")
        origin = (x, y)
        pool = layout.pool()

        # --- the pool as dealt -----------------------------------------------------------
        start = s.wait_screen(
            lambda sc: all(peg_colour(sc, r, origin) not in (None, 1) for r in pool)
            and all(peg_colour(sc, layout.hole(1, c), origin) == 1 for c in range(5)),
            label="start", message="the board never showed a dealt pool and empty holes")
        pool_colours = [peg_colour(start, r, origin) for r in pool]
        pool_blocks = [block(start, r, origin) for r in pool]
        picks = []
        for i, colour in enumerate(pool_colours):
            if colour not in [pool_colours[p] for p in picks]:
                picks.append(i)
        check(len(picks) >= 5, f"the pool shows only {len(picks)} colours")
        picks = picks[:5]
        guess = [pool_colours[i] for i in picks]
        keys_before = [block(start, layout.key(1, slot), origin) for slot in range(5)]

        # --- five real drags onto line 1 -------------------------------------------------
        for column, i in enumerate(picks):
            sx, sy = pool[i].on_screen(origin).centre()
            tx, ty = layout.hole(1, column).on_screen(origin).centre()
            s.drag(sx, sy, tx, ty)

        def holes_match(sc):
            return all(block(sc, layout.hole(1, c), origin) == pool_blocks[picks[c]]
                       for c in range(5))

        try:
            filled = s.wait_screen(holes_match, label="filled")
        except Failure:
            sc = s.screenshot("filled")
            shown = [peg_colour(sc, layout.hole(1, c), origin) for c in range(5)]
            raise Failure(f"line 1 shows {names(shown)} after dragging {names(guess)}")
        for c in range(5):
            check(peg_colour(filled, layout.hole(2, c), origin) == 1,
                  f"hole {c} of line 2 changed while line 1 was filled")
        check([block(filled, r, origin) for r in pool] == pool_blocks,
              "dragging from the pool changed the pool")

        # --- validate --------------------------------------------------------------------
        s.press_release(*layout.validate().on_screen(origin).centre())
        try:
            validated = s.wait_screen(
                lambda sc: band_at(sc, layout, origin, 2) and band_gone(sc, layout, origin, 1),
                label="validated")
        except Failure:
            raise Failure("the current-line band did not move from line 1 to line 2")
        check(holes_match(validated), "line 1 lost its pegs when validated")
        keys = [key_peg(validated, layout.key(1, slot), origin) for slot in range(5)]
        blacks, whites = keys.count("black"), keys.count("white")
        check(blacks + whites <= 5, f"line 1 key pegs: {keys}")
        check(blacks < 5, "the first guess won; pick another seed for this test")
        check(keys == ["black"] * blacks + ["white"] * whites + ["blank"] * (5 - blacks - whites),
              f"line 1 key pegs are not blacks, then whites, then blanks: {keys}")
        for slot in range(blacks + whites, 5):
            check(block(validated, layout.key(1, slot), origin) == keys_before[slot],
                  f"key hole {slot} of line 1 should still look empty")
        for slot in range(5):
            check(key_peg(validated, layout.key(2, slot), origin) == "blank",
                  f"key hole {slot} of line 2 is not empty")
        new_pool = [block(validated, r, origin) for r in pool]
        changed = sum(1 for a, b in zip(new_pool, pool_blocks) if a != b)
        check(changed >= len(pool) // 3,
              f"the pool was not dealt again after validation ({changed} of {len(pool)} pegs changed)")
        check(all(peg_colour(validated, r, origin) is not None for r in pool),
              "the pool shows a box without a peg after validation")

        # --- abandon through the game menu, then read the hidden row ---------------------
        button = layout.menu_button(0).on_screen(origin)
        s.click(*button.centre())
        menu_width, menu_height = (1425 + 120) // 15, (1110 + 300 + 60) // 15
        _, menu_origin = find_window_of_size(s, menu_width, menu_height)
        check(menu_origin == (button.left, button.top + button.height),
              f"the game menu opened at {menu_origin}, not right under its button "
              f"({button.left}, {button.top + button.height})")
        s.click(*menu_item(0, 1).on_screen(menu_origin).centre())

        hidden_rects = [layout.hidden(c) for c in range(5)]
        try:
            revealed = s.wait_screen(
                lambda sc: all(peg_colour(sc, r, origin) is not None for r in hidden_rects),
                label="abandoned")
        except Failure:
            raise Failure("abandoning the game did not reveal the hidden row")
        hidden = [peg_colour(revealed, r, origin) for r in hidden_rects]
        # The revealed pegs are the very pictures of the pool pegs of the same colour.
        reference = {}
        for sc in (start, validated):
            for r in pool:
                reference.setdefault(peg_colour(sc, r, origin), block(sc, r, origin))
        for c, r in enumerate(hidden_rects):
            if hidden[c] in reference:
                check(block(revealed, r, origin) == reference[hidden[c]],
                      f"hidden peg {c} does not look like a {COLOUR_NAMES[hidden[c]]} pool peg")
        expected = score(guess, hidden)
        check((blacks, whites) == expected,
              f"line 1 ({names(guess)}) against the hidden row ({names(hidden)}) should score "
              f"{expected[0]} black and {expected[1]} white, the board shows {blacks} and {whites}")
        check(holes_match(revealed), "line 1 changed when the game was abandoned")
        print(f"line 1: {names(guess)}; hidden row: {names(hidden)}; "
              f"{blacks} black, {whites} white")


if __name__ == "__main__":
    run(main)
