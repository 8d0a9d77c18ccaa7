"""The real program's command line: what it answers, with which status, in which language, and
that answering leaves the player's files as they were. Every answer on the terminal must work with
no display; some runs choose the offscreen platform as well, which must change nothing."""
import argparse
import os
import re
import select
import subprocess
import tempfile
import time

from package_support import fail, headless_environment, run

parser = argparse.ArgumentParser()
parser.add_argument("--binary", required=True)
parser.add_argument("--version", required=True)
args = parser.parse_args()

FRENCH = b"[Options]\r\nChrono=0\r\nNiveau=1\r\nPosition=0\r\nLangue=0\r\n"
ENGLISH = FRENCH.replace(b"Langue=0", b"Langue=1")

# name, arguments, saved settings (None: no file), run with QT_QPA_PLATFORM=offscreen (else with no
# display and no platform at all), status, text expected on standard output, text expected on
# standard error
CASES = [
    ("help, no settings", ["--help"], None, False, 0, "Usage: korvi [options]", ""),
    ("help, French saved", ["-h"], FRENCH, False, 0, "Utilisation : korvi [options]", ""),
    ("help, English saved", ["--help"], ENGLISH, False, 0, "Usage: korvi", ""),
    ("version", ["--version"], None, False, 0, "korvi %s\n" % args.version, ""),
    ("version, short", ["-v"], FRENCH, False, 0, "korvi %s\n" % args.version, ""),
    ("Qt option before help", ["-platform", "offscreen", "--help"], None, False, 0, "--seed", ""),
    ("Qt style option", ["-style", "Fusion", "--version"], None, True, 0, args.version, ""),
    ("unknown option", ["--bogus"], None, True, 2, "",
     "korvi: unknown option '--bogus'.\nTry 'korvi --help' for more information.\n"),
    ("unknown option, French", ["--bogus"], FRENCH, True, 2, "",
     "korvi : option inconnue « --bogus ».\nEssayez « korvi --help » pour en savoir plus.\n"),
    ("Qt option kept apart from an unknown one", ["-reverse", "--bogus"], None, True, 2, "",
     "unknown option '--bogus'"),
    ("seed not a number", ["--seed", "abc"], None, True, 2, "", "'--seed abc'"),
    ("seed too large", ["--seed", "18446744073709551616"], ENGLISH, True, 2, "", "from 0 to 18446744073709551615"),
    ("seed without value", ["--seed"], None, True, 2, "", "'--seed' needs a value"),
    ("bad board", ["--board", "round"], None, True, 2, "", "'--board round': the board is normal or compact"),
    ("bad board, French", ["--board", "rond"], FRENCH, True, 2, "", "le plateau est normal ou compact"),
    ("yes without reset", ["--yes"], None, True, 2, "", "'--yes' only goes with '--reset'"),
    ("stray argument", ["saved.ini"], None, True, 2, "", "unexpected argument 'saved.ini'"),
    # A flag given a value, or a reset given more, is refused before anything is asked or moved.
    ("version with a value", ["--version=x"], ENGLISH, False, 2, "", "korvi: '--version' takes no value.\n"),
    ("reset with a value", ["--reset=now"], ENGLISH, False, 2, "", "korvi: '--reset' takes no value.\n"),
    ("reset with an argument", ["--reset", "extra"], ENGLISH, False, 2, "",
     "korvi: unexpected argument 'extra'.\n"),
    ("reset with an argument, French", ["--reset", "--yes", "extra"], FRENCH, False, 2, "",
     "korvi : argument inattendu « extra ».\n"),
]

# name, arguments, saved settings, answer typed, status, player's files moved aside, text expected
# on standard output
RESETS = [
    ("reset confirmed", ["--reset"], ENGLISH, "y\n", 0, True, "Move them aside? [y/N] "),
    ("reset declined", ["--reset"], ENGLISH, "n\n", 1, False, "Nothing was moved.\n"),
    ("reset without an answer", ["--reset"], ENGLISH, "", 1, False, "Nothing was moved.\n"),
    ("reset with --yes", ["--reset", "--yes"], ENGLISH, "", 0, True,
     "These files will be moved aside (renamed with the date):\n"),
    ("reset confirmed, French", ["--reset"], FRENCH, "o\n", 0, True,
     "Ces fichiers vont être mis de côté (renommés avec la date) :\n"),
    ("reset declined, French", ["--reset"], FRENCH, "non\n", 1, False,
     "Les mettre de côté ? [o/N] Rien n'a été déplacé.\n"),
]
PLAYER_FILES = ["config/korvi/KORVI.INI", "data/korvi/history.jsonl", "data/korvi/saved-game.json"]


def folders(base, settings):
    config = os.path.join(base, "config")
    data = os.path.join(base, "data")
    if settings is not None:
        os.makedirs(os.path.join(config, "korvi"))
        with open(os.path.join(config, "korvi", "KORVI.INI"), "wb") as f:
            f.write(settings)
    return config, data


def snapshot(folder):
    found = {}
    for here, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(here, name)
            with open(path, "rb") as f:
                found[os.path.relpath(path, folder)] = f.read()
    return found


problems = []
for name, arguments, settings, display, status, out, err in CASES:
    with tempfile.TemporaryDirectory(prefix="korvi-cli-") as base:
        config, data = folders(base, settings)
        before = snapshot(base)
        extra = {"QT_QPA_PLATFORM": "offscreen"} if display else {}
        result = run([args.binary] + arguments, timeout=60,
                     env=headless_environment(XDG_CONFIG_HOME=config, XDG_DATA_HOME=data, **extra))
        if result.returncode != status:
            problems.append("%s: status %d, not %d (%r)" % (name, result.returncode, status, result.stderr))
        if out not in result.stdout or (not out and result.stdout):
            problems.append("%s: standard output %r" % (name, result.stdout))
        if err not in result.stderr or (not err and result.stderr):
            problems.append("%s: standard error %r" % (name, result.stderr))
        if snapshot(base) != before:
            problems.append("%s: the player's files changed" % name)

for name, arguments, settings, answer, status, moved, said in RESETS:
    with tempfile.TemporaryDirectory(prefix="korvi-cli-") as base:
        config, data = folders(base, settings)
        os.makedirs(os.path.join(data, "korvi"))
        with open(os.path.join(data, "korvi", "history.jsonl"), "w") as f:
            f.write("{}\n")
        with open(os.path.join(data, "korvi", "saved-game.json"), "w") as f:
            f.write("{}\n")
        result = run([args.binary] + arguments, input=answer, timeout=60,
                     env=headless_environment(XDG_CONFIG_HOME=config, XDG_DATA_HOME=data))
        files = sorted(snapshot(base))
        if result.returncode != status:
            problems.append("%s: status %d, not %d (%r)" % (name, result.returncode, status, result.stderr))
        if said not in result.stdout:
            problems.append("%s: standard output %r" % (name, result.stdout))
        # Moved: each of the three beside its old name, with the date; else all three untouched.
        expected = [re.compile(re.escape(os.path.basename(path)) + r"\.20\d\d-\d\d-\d\d-\d{6}$")
                    for path in PLAYER_FILES]
        if moved:
            renamed = [f for f in files if f not in PLAYER_FILES]
            if len(files) != 3 or len(renamed) != 3 or not all(any(e.search(f) for f in renamed) for e in expected):
                problems.append("%s: files afterwards %s" % (name, files))
        elif files != sorted(PLAYER_FILES):
            problems.append("%s: files afterwards %s" % (name, files))

# A KORVI_SEED that is no number is said on standard error, in the saved language, and the game
# starts all the same.
SEED_WARNINGS = [
    (None, "korvi: KORVI_SEED='abc' is not a number from 0 to 18446744073709551615; "
           "the game uses a random seed.\n"),
    (FRENCH, "korvi : KORVI_SEED=« abc » n'est pas un nombre de 0 à 18446744073709551615 ; "
             "la partie prend une graine au hasard.\n"),
]
for settings, warning in SEED_WARNINGS:
    with tempfile.TemporaryDirectory(prefix="korvi-cli-") as base:
        config, data = folders(base, settings)
        ini = os.path.join(config, "korvi", "KORVI.INI")
        env = headless_environment(XDG_CONFIG_HOME=config, XDG_DATA_HOME=data, QT_QPA_PLATFORM="offscreen",
                                   KORVI_SEED="abc")
        game = subprocess.Popen([args.binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        expected = warning.encode("utf-8")
        said = b""
        deadline = time.monotonic() + 60
        while expected not in said and time.monotonic() < deadline and game.poll() is None:
            ready, _, _ = select.select([game.stderr], [], [], 1)
            if ready:
                said += os.read(game.stderr.fileno(), 4096)

        def settings_written():
            if not os.path.exists(ini):
                return False
            with open(ini, "rb") as f:
                return settings is None or f.read() != settings

        # The game writes its settings at start-up, after the warning: that shows it did start.
        while game.poll() is None and not settings_written() and time.monotonic() < deadline:
            time.sleep(0.1)
        started = game.poll() is None and settings_written()
        game.terminate()
        game.wait(timeout=30)
        if not said.startswith(expected):
            problems.append("a bad KORVI_SEED was reported as %r, not %r" % (said, expected))
        if not started:
            problems.append("the game did not start with a bad KORVI_SEED (saved settings %r)" % settings)

if problems:
    fail("\n".join(problems))
print("%d command lines and %d resets answered as expected" % (len(CASES), len(RESETS)))
