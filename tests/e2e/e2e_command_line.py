"""The game options of the command line, through the real program on a 1280x1024 screen.

`korvi --seed N` deals the same game as `KORVI_SEED=N korvi`, and the option wins over the
variable; `--board compact` plays the compact board although the screen and the saved style ask
for the normal one, and the style saved in KORVI.INI stays as it was. What a run dealt is read
from outside: one typed peg starts the game, Ctrl+Q quits, and the saved game it leaves holds the
board, the hidden row (ciphered) and the pool."""

import json
import os
import subprocess

from korvi_e2e import Failure, Session, check, run
from korvi_shell_support import BOARD_TITLE, focus, require_tools, run_steps

SEED = 41
OTHER_SEED = 977
# French, untimed, level 1, style A: the normal board on this screen.
SETTINGS = b"[Options]\r\nChrono=0\r\nNiveau=1\r\nPosition=0\r\nLangue=0\r\n"


class CommandLineSession(Session):
    """A session whose Korvi is started with arguments."""

    def __init__(self, binary, arguments, seed, name):
        super().__init__(binary, 1280, 1024, seed=seed, name=name)
        self.arguments = arguments

    def start_app(self):
        log = open(os.path.join(self.tmp, "korvi.log"), "ab")
        self.app = subprocess.Popen([self.binary, *self.arguments], env=self.env(), stdout=log, stderr=log,
                                    start_new_session=True)
        return self.app

    def ini(self):
        return os.path.join(self.config, "korvi", "KORVI.INI")


def saved_game(binary, arguments, seed=None):
    """Starts Korvi with `arguments` (and KORVI_SEED=seed), plays one peg, quits; returns the saved
    game and the settings file as the run left them."""
    name = "cli-" + ("-".join(a.strip("-") for a in arguments) or "none") + f"-env-{seed}"
    with CommandLineSession(binary, arguments, seed, name) as s:
        os.makedirs(os.path.dirname(s.ini()))
        with open(s.ini(), "wb") as f:
            f.write(SETTINGS)
        s.start_app()
        board = s.find_window(BOARD_TITLE)
        focus(s, board)
        s.key("2")
        s.key("ctrl+q")
        try:
            s.app.wait(30)
        except subprocess.TimeoutExpired:
            raise Failure(f"{name}: Korvi did not end after Ctrl+Q")
        check(s.app.returncode == 0, f"{name}: Korvi ended with status {s.app.returncode}")
        path = os.path.join(os.path.dirname(s.config), "data", "korvi", "saved-game.json")
        check(os.path.exists(path), f"{name}: quitting a started game saved nothing")
        with open(path, encoding="utf-8") as f:
            saved = json.load(f)
        with open(s.ini(), "rb") as f:
            settings = f.read()
        return saved, settings


def dealt(saved):
    return saved["hidden"], saved["pool"]


class CommandLineGames:
    def __init__(self, binary):
        self.binary = binary

    def seed_option_and_variable(self):
        by_option, _ = saved_game(self.binary, ["--seed", str(SEED)])
        by_variable, _ = saved_game(self.binary, [], seed=SEED)
        both, _ = saved_game(self.binary, ["--seed", str(SEED)], seed=OTHER_SEED)
        other, _ = saved_game(self.binary, [], seed=OTHER_SEED)
        check(by_option["board"] == "normal", f"the normal board was expected, not {by_option['board']}")
        check(dealt(by_variable) == dealt(by_option),
              f"KORVI_SEED={SEED} dealt {dealt(by_variable)}, --seed {SEED} dealt {dealt(by_option)}")
        check(dealt(both) == dealt(by_option),
              f"--seed {SEED} with KORVI_SEED={OTHER_SEED} dealt {dealt(both)}, not the game of seed {SEED}")
        # Else the comparisons above would prove nothing.
        check(dealt(other) != dealt(by_option), f"seeds {SEED} and {OTHER_SEED} dealt the same game")

    def board_option(self):
        saved, settings = saved_game(self.binary, ["--board", "compact"])
        check(saved["board"] == "compact", f"--board compact played the {saved['board']} board")
        check(b"Position=0\r\n" in settings, f"the saved style changed: {settings!r}")


def main(binary):
    require_tools()
    games = CommandLineGames(binary)
    if run_steps([
            ("--seed N and KORVI_SEED=N deal the same game; the option wins", games.seed_option_and_variable),
            ("--board compact on a large screen; the saved style stays", games.board_option),
    ]):
        raise Failure("a step failed")


run(main)
