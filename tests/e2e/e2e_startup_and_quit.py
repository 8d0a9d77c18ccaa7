"""Start-up and quit, played for real: the first start on a large and on a small screen (board
choice, pool window, settings file written with the first-run values), giving up and starting a
new game from the picture game menu, and quitting through the farewell window, which ends the
program by itself about ten seconds later."""

import argparse
import sys
import time

from korvi_e2e import Session, check
from korvi_shell_support import (COMPACT, NORMAL, Board, PoolWindow, centre, changed_pixels,
                                 choose, click_item, crop, dark_pixels, difference, find_untitled_window,
                                 is_borderless, menu_item, open_menu, read_settings, rect,
                                 require_tools, run_steps, settings_path, visible_titles,
                                 visible_windows, window_title, xprop)

FAREWELL_SIZE = (396, 134)  # 5940 x 2010 twips
BAND_COLOUR = (0xC0, 0x40, 0x00)  # &H000040C0&
FAREWELL_COLOUR = (0xC0, 0xFF, 0xFF)  # &H00FFFFC0&


def check_first_run_settings(session):
    sections = read_settings(settings_path(session))
    names = [name for name, _ in sections]
    check(names == ["Options", "HighScore", "Auteur"],
          f"settings sections are {names}, expected Options, HighScore, Auteur")
    options = sections[0][1]
    check(options == [("Chrono", "0"), ("Niveau", "1"), ("Position", "0"), ("Langue", "0")],
          f"first-run options are {options}")
    record = sections[1][1]
    check([k for k, _ in record] == ["Temps", "Nom", "Ligne"], f"record keys are {record}")
    # The reset record "9999", "Anonyme", "13", stored enciphered: same lengths, other text.
    lengths = [len(v) for _, v in record]
    check(lengths == [4, 7, 2], f"first-run record values {record} do not encipher 9999/Anonyme/13")
    check(dict(record)["Temps"] != "9999" and dict(record)["Ligne"] != "13",
          f"first-run record is stored in clear: {record}")
    auteur = sections[2][1]
    check([k for k, _ in auteur] == ["Nom"] and auteur[0][1], f"credit key is {auteur}")


def check_board_title(session, board):
    title = window_title(session, board.wid)
    check(title.startswith("KORVI Programmé par"), f"board title is {title!r}")


def menu_item_enabled(screen, menu_geo, item):
    """An enabled game item is written in black; a greyed one has no dark pixel at all."""
    return dark_pixels(crop(screen, menu_item(menu_geo, 0, item))) > 10


def band_on_line(screen, board, line):
    x, y, w, h = board.band(line)
    return difference([screen.pixel(x + 1, y + h // 2)], [BAND_COLOUR]) < 30


class Farewell:
    """Quit from the game menu of a board, then watch the farewell window end the program."""

    def __init__(self, owner, screen):
        self.owner, self.screen = owner, screen
        self.session = owner.session
        self.clicked = None
        self.wid = None

    def quit(self):
        s, b = self.session, self.owner.board
        choose(s, b, 0, 2)
        self.clicked = time.time()
        s.wait_until(lambda: b.wid not in visible_windows(s), 1.5,
                     "the board is still shown after Quit")
        self.wid, geo = find_untitled_window(s, FAREWELL_SIZE, timeout=3)
        expected = ((self.screen[0] - FAREWELL_SIZE[0]) // 2, (self.screen[1] - FAREWELL_SIZE[1]) // 2)
        check(abs(geo[0] - expected[0]) <= 1 and abs(geo[1] - expected[1]) <= 1,
              f"farewell window at {geo[:2]}, not centred at {expected}")
        check(is_borderless(s, self.wid), "the farewell window has a border")
        check("_NET_WM_STATE_ABOVE" in xprop(s, self.wid, "_NET_WM_STATE"),
              "the farewell window is not kept on top")
        # One farewell window and nothing else: no board, no pool window, no menu.
        others = [w for w in visible_windows(s) if w != self.wid]
        check(not others, f"other windows still shown after Quit: "
                          f"{[window_title(s, w) or geo_text(s, w) for w in others]}")
        shot = s.screenshot("farewell")
        check(difference([shot.pixel(geo[0] + 3, geo[1] + geo[3] - 3)], [FAREWELL_COLOUR]) < 40,
              "the farewell window is not painted in its pale cyan")

    def still_there_at_3_s(self):
        s = self.session
        time.sleep(max(0.0, self.clicked + 3 - time.time()))
        check(s.app.poll() is None, "the program ended before its farewell was over")
        check(self.wid in visible_windows(s), "the farewell window went away within 3 s")

    def ends_by_itself(self):
        s = self.session
        while s.app.poll() is None and time.time() < self.clicked + 15:
            time.sleep(0.1)
        ended = time.time() - self.clicked
        check(s.app.poll() is not None, "the program is still running 15 s after Quit")
        check(s.app.returncode == 0, f"the program ended with code {s.app.returncode}")
        check(ended >= 8, f"the program ended {ended:.1f} s after Quit, not about 10 s")


def geo_text(session, wid):
    return "untitled window at %d, %d, %d x %d" % session.geometry(wid)


class LargeScreen:
    """Steps on a 1280 x 1024 screen: first start, give up, new game, quit."""

    def __init__(self, binary):
        self.session = Session(binary, 1280, 1024, name="startup-large")
        self.board = None
        self.start_cover = self.start_line_label = None

    def first_start(self):
        s = self.session
        s.start_app()
        self.board = Board(s, NORMAL)
        check_board_title(s, self.board)
        check((self.board.w, self.board.h) == (350, 674),
              f"normal board is {self.board.w} x {self.board.h}, expected 350 x 674")
        check((self.board.x, self.board.y) == ((1280 - 350) // 2, (1024 - 674) // 2),
              f"normal board at {self.board.x}, {self.board.y}, not centred")
        time.sleep(0.5)
        titles = visible_titles(s)
        check("Pioche" not in titles, f"the normal board also shows a pool window: {titles}")
        check_first_run_settings(s)

    def give_up_and_new_game(self):
        s, b = self.session, self.board
        # QuelleLigne, short of the validate button that overlaps its right end.
        line_label = rect(b.origin, (2310, 7590, 900, 300))
        shot = s.screenshot("start")
        self.start_cover = crop(shot, b.cover())
        self.start_line_label = crop(shot, line_label)
        check(band_on_line(shot, b, 1), "the current-line band is not on line 1 at start")

        # One empty line validated: the game moves on to line 2.
        s.click(*centre(b.validate()))
        time.sleep(0.3)
        shot = s.screenshot("line2")
        check(band_on_line(shot, b, 2) and not band_on_line(shot, b, 1),
              "validating line 1 did not move the band to line 2")
        check(changed_pixels(crop(shot, line_label), self.start_line_label) >= 5,
              "the line label did not change after validating line 1")

        # During a game: New game greyed, Give up enabled.
        geo = open_menu(s, b, 0)
        shot = s.screenshot("menu-running")
        check(not menu_item_enabled(shot, geo, 0), "New game is not greyed during a game")
        check(menu_item_enabled(shot, geo, 1), "Give up is greyed during a game")
        click_item(s, geo, 0, 1)
        shot = s.screenshot("given-up")
        check(changed_pixels(crop(shot, b.cover()), self.start_cover) >= 50,
              "giving up did not reveal the hidden row")
        check(changed_pixels(crop(shot, line_label), self.start_line_label) >= 5,
              "the line label still shows a line after giving up")

        # After giving up: New game enabled, Give up greyed.
        geo = open_menu(s, b, 0)
        shot = s.screenshot("menu-ended")
        check(menu_item_enabled(shot, geo, 0), "New game is still greyed after giving up")
        check(not menu_item_enabled(shot, geo, 1), "Give up is still enabled after giving up")
        click_item(s, geo, 0, 0)
        time.sleep(0.3)
        shot = s.screenshot("new-game")
        check(changed_pixels(crop(shot, b.cover()), self.start_cover) == 0,
              "the new game does not cover the hidden row again")
        check(changed_pixels(crop(shot, line_label), self.start_line_label) == 0,
              "the new game's line label does not show line 1")
        check(band_on_line(shot, b, 1) and not band_on_line(shot, b, 2),
              "the new game's band is not back on line 1")

class SmallScreen:
    """The first start on an 800 x 600 screen: the compact board and its pool window."""

    def __init__(self, binary):
        self.session = Session(binary, 800, 600, name="startup-small")
        self.board = None

    def first_start(self):
        s = self.session
        s.start_app()
        board = self.board = Board(s, COMPACT)
        check_board_title(s, board)
        check((board.w, board.h) == (354, 458),
              f"compact board is {board.w} x {board.h}, expected 354 x 458")
        pool = PoolWindow(s)
        check((pool.w, pool.h) == (183, 299), f"pool window is {pool.w} x {pool.h}")
        right = pool.x + pool.w
        check(790 <= right <= 800, f"pool window ends at x = {right}, not at the screen's right edge")
        check(board.x + board.w <= pool.x, "the compact board overlaps its pool window")
        # Centred on the board's height: the board top is 20 twips, its height 458 pixels.
        check(abs((pool.y + pool.h / 2) - (board.y + board.h / 2)) <= 2,
              "pool window is not centred on the board's height")
        check_first_run_settings(s)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    args = parser.parse_args()
    require_tools()

    large = LargeScreen(args.binary)
    small = SmallScreen(args.binary)
    with large.session, small.session:
        large_quit = Farewell(large, (1280, 1024))
        small_quit = Farewell(small, (800, 600))
        return run_steps([
            ("first start, 1280 x 1024: normal board, no pool window, first-run settings",
             large.first_start),
            ("first start, 800 x 600: compact board and pool window at the right edge",
             small.first_start),
            ("game menu: give up, then a new game", large.give_up_and_new_game),
            # Both boards quit nearly together, so that their farewells overlap in time.
            ("quit the normal board: one farewell window, centred, borderless, on top",
             large_quit.quit),
            ("quit the compact board: board and pool window gone, one farewell window",
             small_quit.quit),
            ("3 s after quit both programs still show their farewell",
             lambda: (large_quit.still_there_at_3_s(), small_quit.still_there_at_3_s())),
            ("both programs end by themselves about 10 s after quit",
             lambda: (large_quit.ends_by_itself(), small_quit.ends_by_itself())),
        ])


if __name__ == "__main__":
    sys.exit(main())
