"""One version everywhere: the program, the AppStream release list, the package changelog and the
manual page all show the project's version."""
import argparse
import re
import xml.etree.ElementTree as ElementTree

from package_support import fail, headless_environment, run

parser = argparse.ArgumentParser()
parser.add_argument("--version", required=True)
parser.add_argument("--binary", required=True)
parser.add_argument("--metainfo", required=True)
parser.add_argument("--changelog", required=True)
parser.add_argument("--manual", required=True)
args = parser.parse_args()

problems = []
answered = run([args.binary, "--version"], env=headless_environment(XDG_CONFIG_HOME="/nonexistent"), timeout=60)
if answered.stdout != "korvi %s\n" % args.version:
    problems.append("korvi --version says %r" % answered.stdout)

releases = ElementTree.parse(args.metainfo).getroot().findall("./releases/release")
if not releases or releases[0].get("version") != args.version:
    problems.append("the newest AppStream release is %r" % (releases[0].get("version") if releases else None))

with open(args.changelog, encoding="utf-8") as f:
    first = f.readline()
if not re.match(r"korvi \(%s\) " % re.escape(args.version), first):
    problems.append("the changelog starts with %r" % first)

with open(args.manual, encoding="utf-8") as f:
    header = next(line for line in f if line.startswith(".TH"))
if '"Korvi %s"' % args.version not in header:
    problems.append("the manual page's header is %r" % header)

if problems:
    fail("\n".join(problems))
print("version %s everywhere" % args.version)
