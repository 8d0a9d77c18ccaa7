"""The manual page renders without a warning and documents every option the program knows."""
import argparse
import re

from package_support import fail, headless_environment, run

parser = argparse.ArgumentParser()
parser.add_argument("--manual", required=True, help="korvi.6 as the build made it")
parser.add_argument("--binary", required=True)
args = parser.parse_args()

problems = []
groff = run(["groff", "-ww", "-z", "-man", args.manual])
if groff.returncode != 0 or groff.stdout or groff.stderr:
    problems.append("groff -ww -z: status %d\n%s%s" % (groff.returncode, groff.stdout, groff.stderr))

env = headless_environment(MANWIDTH="80", LC_ALL="C.UTF-8")
page = run(["man", "--warnings", "-l", "-P", "cat", args.manual], env=env)
if page.returncode != 0 or page.stderr:
    problems.append("man -l: status %d\n%s" % (page.returncode, page.stderr))
text = page.stdout
for section in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "KEYS", "EXIT STATUS", "ENVIRONMENT", "FILES"):
    if not re.search(r"^%s$" % section, text, re.M):
        problems.append("no %s section" % section)

# Every option of --help, and every variable the program reads, has its entry.
helped = run([args.binary, "--help"], env=headless_environment(XDG_CONFIG_HOME="/nonexistent"), timeout=60)
options = sorted(set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", helped.stdout)))
if len(options) < 6:
    problems.append("could not read the options from --help: %r" % helped.stdout)
for name in options + ["KORVI_SEED", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "KORVI.INI", "Korvi-help.html"]:
    if name not in text:
        problems.append("the manual page does not mention " + name)

if problems:
    fail("\n".join(problems))
print("manual page clean; it documents " + ", ".join(options))
