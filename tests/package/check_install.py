"""`cmake --install` into a throw-away prefix puts the manual page where man looks for a game's:
share/man/man6/korvi.6.gz, the page the build made, found by `man 6 korvi`."""
import argparse
import gzip
import os
import tempfile

from package_support import fail, headless_environment, run

parser = argparse.ArgumentParser()
parser.add_argument("--cmake", required=True)
parser.add_argument("--build", required=True, help="the build folder")
parser.add_argument("--manual", required=True, help="korvi.6 as the build made it")
args = parser.parse_args()

problems = []
with tempfile.TemporaryDirectory(prefix="korvi-install-") as prefix:
    installed = run([args.cmake, "--install", args.build, "--prefix", prefix])
    if installed.returncode != 0:
        fail("cmake --install: status %d\n%s%s" % (installed.returncode, installed.stdout, installed.stderr))

    page = os.path.join(prefix, "share", "man", "man6", "korvi.6.gz")
    if not os.path.isfile(page):
        pages = [os.path.join(here, name) for here, _, names in os.walk(prefix) for name in names
                 if name.startswith("korvi.") and "/man" in here]
        fail("no %s; manual pages installed: %s" % (page, pages))
    with gzip.open(page, "rb") as f, open(args.manual, "rb") as built:
        if f.read() != built.read():
            problems.append("the installed page is not the one the build made")

    env = headless_environment(MANWIDTH="80", LC_ALL="C.UTF-8", MANPATH=os.path.join(prefix, "share", "man"))
    found = run(["man", "-w", "6", "korvi"], env=env)
    if found.returncode != 0 or found.stdout.strip() != page:
        problems.append("man -w 6 korvi: status %d, %r%r" % (found.returncode, found.stdout, found.stderr))
    shown = run(["man", "-P", "cat", "6", "korvi"], env=env)
    if shown.returncode != 0 or "korvi" not in shown.stdout or "NAME" not in shown.stdout:
        problems.append("man 6 korvi: status %d\n%s%s" % (shown.returncode, shown.stdout[:400], shown.stderr))

if problems:
    fail("\n".join(problems))
print("cmake --install put the manual page in share/man/man6, and man 6 korvi shows it")
