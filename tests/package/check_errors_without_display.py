"""Regression: command-line errors needed a display.

Only help, version and reset used to be kept away from the display; every other answer was
given after Qt had started its windowing platform. With no DISPLAY, no WAYLAND_DISPLAY and no
QT_QPA_PLATFORM, `korvi --bogus`, `korvi --seed abc` or a stray argument then died in Qt's
start-up instead of saying what was wrong and ending with status 2. The other command-line tests
all chose the offscreen platform for their errors, so this was never seen. Here every answer on
the terminal runs with no display and no platform at all, Qt's own options among them, and must
give exactly its text and status, and nothing else."""
import argparse
import os
import tempfile

from package_support import fail, headless_environment, run

parser = argparse.ArgumentParser()
parser.add_argument("--binary", required=True)
parser.add_argument("--version", required=True)
args = parser.parse_args()

HINT = "Try 'korvi --help' for more information.\n"
FRENCH = b"[Options]\r\nChrono=0\r\nNiveau=1\r\nPosition=0\r\nLangue=0\r\n"

# name, arguments, saved settings (None: no file), status, start of standard output, the whole of
# standard error
CASES = [
    ("unknown option", ["--bogus"], None, 2, "", "korvi: unknown option '--bogus'.\n" + HINT),
    ("unknown short option", ["-x"], None, 2, "", "korvi: unknown option '-x'.\n" + HINT),
    ("seed not a number", ["--seed", "abc"], None, 2, "",
     "korvi: '--seed abc': the number goes from 0 to 18446744073709551615.\n" + HINT),
    ("seed too large", ["--seed=18446744073709551616"], None, 2, "",
     "korvi: '--seed 18446744073709551616': the number goes from 0 to 18446744073709551615.\n" + HINT),
    ("seed without value", ["--seed"], None, 2, "", "korvi: '--seed' needs a value.\n" + HINT),
    ("bad board", ["--board", "x"], None, 2, "", "korvi: '--board x': the board is normal or compact.\n" + HINT),
    ("board without value", ["--board"], None, 2, "", "korvi: '--board' needs a value.\n" + HINT),
    ("yes without reset", ["--yes"], None, 2, "", "korvi: '--yes' only goes with '--reset'.\n" + HINT),
    ("stray argument", ["game.sav"], None, 2, "", "korvi: unexpected argument 'game.sav'.\n" + HINT),
    ("value on help", ["--help=yes"], None, 2, "", "korvi: '--help' takes no value.\n" + HINT),
    ("value on version", ["--version=x"], None, 2, "", "korvi: '--version' takes no value.\n" + HINT),
    ("argument after reset", ["--reset", "extra"], None, 2, "", "korvi: unexpected argument 'extra'.\n" + HINT),
    ("Qt's options beside an error", ["-style", "Fusion", "-reverse", "--board", "x"], None, 2, "",
     "korvi: '--board x': the board is normal or compact.\n" + HINT),
    # The X11 platform asked for by name: an answer on the terminal still needs no display.
    ("X11 asked for, error", ["-platform", "xcb", "--seed", "abc"], None, 2, "",
     "korvi: '--seed abc': the number goes from 0 to 18446744073709551615.\n" + HINT),
    ("unknown option, French", ["--bogus"], FRENCH, 2, "",
     "korvi : option inconnue « --bogus ».\nEssayez « korvi --help » pour en savoir plus.\n"),
    ("help", ["--help"], None, 0, "Usage: korvi [options]\n", ""),
    ("help, French", ["-h"], FRENCH, 0, "Utilisation : korvi [options]\n", ""),
    ("version", ["--version"], None, 0, "korvi %s\n" % args.version, ""),
    ("X11 asked for, version", ["-platform", "xcb", "-v"], None, 0, "korvi %s\n" % args.version, ""),
]

problems = []
for name, arguments, settings, status, out, err in CASES:
    with tempfile.TemporaryDirectory(prefix="korvi-nodisplay-") as base:
        config = os.path.join(base, "config")
        if settings is not None:
            os.makedirs(os.path.join(config, "korvi"))
            with open(os.path.join(config, "korvi", "KORVI.INI"), "wb") as f:
                f.write(settings)
        env = headless_environment(XDG_CONFIG_HOME=config, XDG_DATA_HOME=os.path.join(base, "data"))
        result = run([args.binary] + arguments, env=env, timeout=60)
        if result.returncode != status:
            problems.append("%s: status %d, not %d (%r)" % (name, result.returncode, status, result.stderr))
        if not result.stdout.startswith(out) or (not out and result.stdout):
            problems.append("%s: standard output %r" % (name, result.stdout))
        if result.stderr != err:
            problems.append("%s: standard error %r, not %r" % (name, result.stderr, err))

if problems:
    fail("\n".join(problems))
print("%d answers on a terminal with no display" % len(CASES))
