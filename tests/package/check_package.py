"""The package as Debian's tools see it: lintian finds no error, and every file is in its place."""
import argparse
import re

from package_support import fail, run, the_package

parser = argparse.ArgumentParser()
parser.add_argument("--deb-dir", required=True)
parser.add_argument("--version", required=True)
args = parser.parse_args()
deb = the_package(args.deb_dir)

# Paths in the package (as dpkg-deb lists them) and whether each must be executable.
EXPECTED = [
    ("./usr/games/korvi", True),
    ("./usr/lib/korvi/korvi", True),
    ("./usr/lib/korvi/2.wav", False),
    ("./usr/lib/korvi/4.wav", False),
    ("./usr/lib/korvi/Korvi-help.html", False),
    ("./usr/share/applications/korvi.desktop", False),
    ("./usr/share/icons/hicolor/scalable/apps/korvi.svg", False),
    ("./usr/share/metainfo/io.github.korvi.Korvi.metainfo.xml", False),
    ("./usr/share/man/man6/korvi.6.gz", False),
    ("./usr/share/doc/korvi/copyright", False),
    ("./usr/share/doc/korvi/changelog.gz", False),
]
# Games go to /usr/games; a second launcher in /usr/bin would be against Debian's policy.
ABSENT = ["./usr/bin/korvi"]

contents = run(["dpkg-deb", "--contents", deb])
if contents.returncode != 0:
    fail("dpkg-deb --contents: " + contents.stderr)
entries = {}
for line in contents.stdout.splitlines():
    fields = line.split()
    # mode owner/group size date time path [-> target]
    entries[fields[5]] = (fields[0], fields[1])
problems = []
for path, executable in EXPECTED:
    if path not in entries:
        problems.append("missing " + path)
        continue
    mode, owner = entries[path]
    if owner != "root/root":
        problems.append("%s belongs to %s" % (path, owner))
    if executable != (mode[3] == "x"):
        problems.append("%s has mode %s" % (path, mode))
for path in ABSENT:
    if path in entries:
        problems.append("unexpected " + path)
if not any(re.fullmatch(r"\./usr/lib/korvi/libkorvi_sound\S*\.so", p) for p in entries):
    problems.append("missing the sound module in /usr/lib/korvi")

control = run(["dpkg-deb", "--field", deb, "Package", "Version", "Section", "Depends"]).stdout
print(control)
for expected in ("Package: korvi", "Version: " + args.version, "Section: games"):
    if expected not in control:
        problems.append("control lacks '%s'" % expected)
depends = re.search(r"^Depends: (.*)$", control, re.M)
# Qt's libraries come from the binaries (dpkg-shlibdeps), the fonts are named by hand.
for needed in ("libqt6widgets6", "libqt6multimedia6", "fonts-liberation", "fonts-comic-neue"):
    if not depends or needed not in depends.group(1):
        problems.append("Depends lacks " + needed)

lintian = run(["lintian", "--info", "--no-tag-display-limit", deb])
print(lintian.stdout)
print(lintian.stderr)
errors = [line for line in lintian.stdout.splitlines() if line.startswith("E:")]
if errors:
    problems.append("lintian errors:\n  " + "\n  ".join(errors))
if lintian.returncode not in (0, 2) and not errors:
    problems.append("lintian could not check the package (status %d)" % lintian.returncode)

if problems:
    fail("\n".join(problems))
print("package %s: every file in place, no lintian error" % deb)
