"""The real program's command line: what it answers, with which status, in which language, and
that answering leaves the player's files as they were. Help, version and reset must work on a
terminal with no display; the other runs get the offscreen platform."""
import argparse
import os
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

# name, arguments, saved settings (None: no file), needs a display platform, status,
# text expected on standard output, text expected on standard error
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
]

# name, arguments, answer typed, status, settings moved aside
RESETS = [
    ("reset confirmed", ["--reset"], "y\n", 0, True),
    ("reset declined", ["--reset"], "n\n", 1, False),
    ("reset without an answer", ["--reset"], "", 1, False),
    ("reset with --yes", ["--reset", "--yes"], "", 0, True),
]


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

for name, arguments, answer, status, moved in RESETS:
    with tempfile.TemporaryDirectory(prefix="korvi-cli-") as base:
        config, data = folders(base, ENGLISH)
        os.makedirs(os.path.join(data, "korvi"))
        with open(os.path.join(data, "korvi", "history.jsonl"), "w") as f:
            f.write("{}\n")
        result = run([args.binary] + arguments, input=answer, timeout=60,
                     env=headless_environment(XDG_CONFIG_HOME=config, XDG_DATA_HOME=data))
        files = sorted(snapshot(base))
        if result.returncode != status:
            problems.append("%s: status %d, not %d (%r)" % (name, result.returncode, status, result.stderr))
        ini_kept = "config/korvi/KORVI.INI" in files
        history_kept = "data/korvi/history.jsonl" in files
        if ini_kept == moved or history_kept == moved or len(files) != 2:
            problems.append("%s: files afterwards %s" % (name, files))
        if moved and not all(".20" in f for f in files):
            problems.append("%s: not renamed with the date: %s" % (name, files))

# A KORVI_SEED that is no number is said on standard error, and the game starts all the same.
with tempfile.TemporaryDirectory(prefix="korvi-cli-") as base:
    config, data = folders(base, None)
    env = headless_environment(XDG_CONFIG_HOME=config, XDG_DATA_HOME=data, QT_QPA_PLATFORM="offscreen",
                               KORVI_SEED="abc")
    game = subprocess.Popen([args.binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    said = b""
    deadline = time.monotonic() + 60
    while b"KORVI_SEED='abc'" not in said and time.monotonic() < deadline and game.poll() is None:
        ready, _, _ = select.select([game.stderr], [], [], 1)
        if ready:
            said += os.read(game.stderr.fileno(), 4096)
    started = game.poll() is None
    # The settings file is written at start-up, after the warning: it shows the game did start.
    while started and not os.path.exists(os.path.join(config, "korvi", "KORVI.INI")) \
            and time.monotonic() < deadline:
        time.sleep(0.1)
    game.terminate()
    game.wait(timeout=30)
    if b"KORVI_SEED='abc' is not a number" not in said:
        problems.append("a bad KORVI_SEED was not reported: %r" % said)
    if not started or not os.path.exists(os.path.join(config, "korvi", "KORVI.INI")):
        problems.append("the game did not start with a bad KORVI_SEED")

if problems:
    fail("\n".join(problems))
print("%d command lines and %d resets answered as expected" % (len(CASES), len(RESETS)))
